#include "services/outreach/release_notice.hpp"

#include "services/outreach/promotion.hpp"

namespace qm {
namespace {

/// Shows the promoted game in place of the placeholder, if it is ready, and gives its picture.
Clip fillFrame(const Promotion& promotion, const Clip& notice) {
    const Clip picture = promotion.showPicture(notice["OutMc"]);
    notice["NewDummy"].setVisible(!picture);
    return picture;
}

void askFun1(const OutreachContext& context, const Clip& askpanel, const std::string& link) {
    askpanel.show();
    askpanel["yes"].on(Pointer::press, [&context, askpanel, link] {
        askpanel.hide();
        context.openLink(link);
    });
    context.closeOn(Pointer::press, askpanel["no"], askpanel);
}

} // namespace

void showNoticeAtStartUp(const OutreachContext& context, const Promotion& promotion, const Clip& shell) {
    fillFrame(promotion, shell);
    shell["newReleaseButton"].on(Pointer::click, [&context, &promotion, shell] {
        askFun1(context, shell["askpanel"], promotion.link());
    });
}

void xmlfun(const OutreachContext& context, Promotion& promotion, const Clip& mcGameCong, StoreQuestion ask) {
    promotion.ChangeOrder();
    const auto navToPromotion = [&context, &promotion, ask = std::move(ask)] {
        ask([&context, link = promotion.link()] { context.openLink(link); });
    };
    fillFrame(promotion, mcGameCong).on(Pointer::click, navToPromotion);
    mcGameCong["newReleaseButton"].on(Pointer::click, navToPromotion);
}

} // namespace qm

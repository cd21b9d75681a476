#include "shell/popups/privacy_popup.hpp"

#include "shell/outside_links.hpp"

namespace qm {
namespace {

constexpr double firstPageX = 220;
constexpr double secondPageX = -580;
constexpr Duration slideTime = 500ms;

} // namespace

PrivacyPopup::PrivacyPopup(const ShellContext& shell, const OutsideLinks& links)
    : shell_(shell), links_(links), timers_(shell.host.stage) {}

void PrivacyPopup::ShowPrivacyPop() {
    timers_.cancelAll(); // it may have been closed in the middle of a slide
    popup_ = shell_.timeline["privacy"];
    popup_["mc"].setPosition({firstPageX, 0});
    popup_["nxt"].show();
    popup_["prev"].hide();
    popup_.show();

    popup_["nxt"].on(Pointer::click, [this] { slideTo(secondPageX, popup_["prev"]); });
    popup_["prev"].on(Pointer::click, [this] { slideTo(firstPageX, popup_["nxt"]); });
    popup_["cls"].on(Pointer::click, [this] { popup_.hide(); });
    popup_["mc.ct"].on(Pointer::click, [this] { links_.writeToMaker(); });
}

void PrivacyPopup::slideTo(double x, const Clip& wayBack) {
    popup_["nxt"].hide();
    popup_["prev"].hide();
    Motion slide;
    slide.position = Point{x, 0};
    timers_.tween(popup_["mc"], slideTime, slide, [wayBack] { wayBack.show(); });
}

} // namespace qm

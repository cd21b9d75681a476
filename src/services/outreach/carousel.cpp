#include "services/outreach/carousel.hpp"

#include "platform/display/stage.hpp"

#include <array>
#include <cmath>

namespace qm {
namespace {

struct Page {
    double stripX;
    const char* linkButton;
    std::string Links::*link;
};

constexpr std::array<Page, 3> pages{{
    {635, "linkbtn1", &Links::firstGame},
    {-640, "linkbtn2", &Links::secondGame},
    {-1927, "linkbtn3", &Links::maker},
}};

struct Arrow {
    const char* name;
    int from;
    int to;
};

constexpr Arrow arrows[] = {{"nxt1", 0, 1}, {"nxt2", 1, 2}, {"pre1", 1, 0}, {"pre2", 2, 1}};
constexpr Duration slideLength = 1200ms;

} // namespace

void Carousel::onclickmoreGames(const Clip& ConfirmMc) {
    popup_ = ConfirmMc;
    popup_.gotoAndStop("links");
    popup_.show();
    showControls();
    wireButtons();
}

void Carousel::wireButtons() {
    context_.closeOn(Pointer::click, popup_["closebtn"], popup_);
    for (const Arrow& arrow : arrows)
        popup_[arrow.name].on(Pointer::click, [this, &arrow] { slideTo(arrow.to); });
    for (const Page& page : pages)
        popup_[page.linkButton].on(Pointer::click, [this, &page] {
            context_.btnSoundFun();
            context_.openLink(context_.host.options.links.*page.link);
        });
}

void Carousel::slideTo(int page) {
    context_.btnSoundFun();
    const Clip everything = context_.host.stage.root();
    const Clip promo = popup_["promo"];
    everything.setInput(Input::off);
    timers_.tween(promo, slideLength, {.position = Point{pages[page].stripX, promo.position().y}},
                  [this, everything] {
                      everything.setInput(Input::on);
                      showControls();
                  });
}

void Carousel::showControls() const {
    const auto isShown = [x = popup_["promo"].position().x](const Page& page) {
        return std::abs(x - page.stripX) < 1;
    };
    for (const Page& page : pages)
        popup_[page.linkButton].setVisible(isShown(page));
    for (const Arrow& arrow : arrows)
        popup_[arrow.name].setVisible(isShown(pages[arrow.from]));
    popup_["pre"].setVisible(!isShown(pages.front()));
    popup_["nxt"].setVisible(!isShown(pages.back()));
}

} // namespace qm

#include "levels/level12/disc_board.hpp"

namespace qm::level12 {
namespace {

constexpr Glow puzz2glow2{.rgb = 0xffffff, .alpha = 1, .blur = 10};
/// On the discs of the ring that is about to turn, until it has turned.
constexpr Glow ringGlow{.rgb = 0xffc93c, .alpha = 1, .blur = 22};
constexpr Duration pauseBeforeTest = 200ms;
constexpr Duration pauseBeforeTurn = 300ms;

} // namespace

void DiscBoard::setUp() {
    discs_ = {};
    selected_ = 0;
    show(discs_.faces);
    glow(0);
    for (int place = 1; place <= Discs::places; ++place) {
        mark(place, false);
        onClick(placeClip(place), [this, place] { ClickCheckFun(place); });
    }
}

void DiscBoard::ClickCheckFun(int place) {
    level.playsound("puz1");
    glow(place);
    mark(place, true);
    if (selected_ == 0 || selected_ == place)
        selected_ = place;
    else
        gated.after(pauseBeforeTest, [this, place] { funROtate(std::exchange(selected_, 0), place); });
}

void DiscBoard::funROtate(int first, int second) {
    const bool alike = discs_.match(first, second);
    mark(first, alike);
    mark(second, alike);
    glow(0);
    show(discs_.faces);
    const Ring& ring = ringThrough(first, second);
    for (const int place : ring)
        placeClip(place).setGlow(ringGlow);
    gated.after(pauseBeforeTurn, [this, &ring] { rotateFunv(ring); });
}

void DiscBoard::rotateFunv(const Ring& ring) {
    slideRound(ring, [this, ring] {
        turn(ring, discs_.faces);
        show(discs_.faces);
        glow(0);
        // The marks of a matched pair go round with its pictures, or they would light two others.
        for (int place = 1; place <= Discs::places; ++place)
            mark(place, discs_.faces[place - 1] > Discs::pictures);
        if (discs_.solved())
            solve();
    });
}

void DiscBoard::mark(int place, bool lit) const {
    placeClip(place)["s1"].gotoAndStop(lit ? 2 : 1);
}

void DiscBoard::glow(int place) const {
    for (int other = 1; other <= Discs::places; ++other)
        placeClip(other).setGlow(other == place ? std::optional(puzz2glow2) : std::nullopt);
}

} // namespace qm::level12

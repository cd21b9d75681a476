#include "levels/level10/dial_board.hpp"

namespace qm::level10 {
namespace {

constexpr int lampOff = 1;
constexpr int lampLit = 2;

} // namespace

void DialBoard::setUp() {
    positions_.assign(targets_.size(), 1);
    for (int dial = 1; dial <= std::ssize(targets_); ++dial)
        onPress(clip.child("a", dial), [this, dial] { turn(dial); });
}

void DialBoard::turn(int dial) {
    level.playsound(clickSound);
    const Clip knob = clip.child("a", dial);
    int& position = positions_[dial - 1];
    position = position % knob.frameCount() + 1;
    knob.gotoAndStop(position);
    clip.child("b", dial).gotoAndStop(position == targets_[dial - 1] ? lampLit : lampOff);
    if (positions_ == targets_)
        solve();
}

} // namespace qm::level10

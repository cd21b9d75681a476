#include "levels/level07/switch_board.hpp"

namespace qm::level07 {
namespace {

constexpr int litFrame = 1;
constexpr int darkFrame = 2;

} // namespace

void SwitchBoard::setUp() {
    puzzle_ = {};
    show();
    for (int lamp = 1; lamp <= SwitchPuzzle::lamps; ++lamp)
        onClick(clip.child("q", lamp), [this, lamp] { press(lamp); });
}

void SwitchBoard::press(int lamp) {
    level.playsound("puzzleswap1");
    puzzle_.press(lamp);
    show();
    if (puzzle_.solved())
        solve();
}

void SwitchBoard::show() const {
    for (int lamp = 1; lamp <= SwitchPuzzle::lamps; ++lamp)
        clip.child("q", lamp).gotoAndStop(puzzle_.isLit(lamp) ? litFrame : darkFrame);
}

} // namespace qm::level07

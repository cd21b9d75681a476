#include "levels/level07/switch_board.hpp"

namespace qm::level07 {
namespace {

constexpr int litFrame = 1;
constexpr int darkFrame = 2;

} // namespace

void SwitchBoard::setUp() {
    model = {};
    show();
    for (int lamp = 1; lamp <= SwitchPuzzle::lamps; ++lamp)
        onMove(clip.child("q", lamp), Pointer::click, [this, lamp] {
            level.playsound("puzzleswap1");
            model.press(lamp);
        });
}

void SwitchBoard::show() const {
    for (int lamp = 1; lamp <= SwitchPuzzle::lamps; ++lamp)
        clip.child("q", lamp).gotoAndStop(model.isLit(lamp) ? litFrame : darkFrame);
}

} // namespace qm::level07

#include "levels/level10/lever_board.hpp"

namespace qm::level10 {

LeverBoard::LeverBoard(const BoardSite& site, const SwapPuzzle& pins)
    : SwapBoard(site, pins, {.sound = clickSound, .travel = 500ms}) {}

void LeverBoard::setUp() {
    SwapBoard::setUp();
    for (int lever = 1; lever <= leverCount; ++lever)
        onPress(clip.child("r", lever), [this, lever] { pull(lever); });
}

void LeverBoard::show() {
    SwapBoard::show();
    for (int lever = 1; lever <= leverCount; ++lever)
        clip.child("r", lever)["free"].gotoAndStop(levers_.isFree(lever, puzzle) ? 2 : 1);
}

void LeverBoard::press(int place) {
    markLever(0);
    if (hasSelection() || puzzle.pieceAt(place) == pin)
        SwapBoard::press(place);
    else
        level.playsound(clickSound);
}

void LeverBoard::pull(int lever) {
    level.playsound(clickSound);
    markLever(lever);
    if (!levers_.pull(lever, puzzle))
        return;

    const Clip handle = clip.child("r", lever);
    handle.gotoAndStop("a1");
    gated.playOn(handle, [this] {
        if (levers_.solved())
            solve();
    });
}

void LeverBoard::markLever(int lever) const {
    for (int each = 1; each <= leverCount; ++each)
        clip.child("r", each).setGlow(each == lever ? std::optional(selectionGlow) : std::nullopt);
}

} // namespace qm::level10

#include "levels/level06/token_board.hpp"

namespace qm::level06 {
namespace {

const SwapPuzzle tokens = machineTokens();

} // namespace

TokenBoard::TokenBoard(const BoardSite& site)
    : SwapBoard(site, tokens, {.sound = clickSound, .travel = 500ms, .pauseWhenSolved = 300ms}) {}

void TokenBoard::show() {
    SwapBoard::show();
    for (int lamp = 1; lamp <= lampCount; ++lamp)
        clip.child("a", lamp).gotoAndStop(isLampLit(lamp, puzzle) ? 2 : 1);
}

void TokenBoard::press(int place) {
    const bool isEmpty = puzzle.pieceAt(place) == noToken;
    if (hasSelection() ? isEmpty : !isEmpty)
        return SwapBoard::press(place);
    level.playsound(style.sound);
    deselect();
}

} // namespace qm::level06

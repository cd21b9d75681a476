#include "levels/level06/token_board.hpp"

#include <array>

namespace qm::level06 {
namespace {

constexpr int empty = 7;

// clang-format off
// The sockets, then the tray.
const SwapPuzzle tokens{
    .pieces = {empty, empty, empty, empty, empty, empty,   1, 2, 3, 4, 5, 6},
    .goals = {{6, 5, 3, 1, 2, 4,   empty, empty, empty, empty, empty, empty}},
};
// clang-format on

/// The sockets of the lamps `a1` to `a6`.
constexpr std::array<std::pair<int, int>, 6> wires{{{5, 6}, {1, 3}, {3, 4}, {4, 6}, {2, 3}, {3, 5}}};

} // namespace

TokenBoard::TokenBoard(const BoardSite& site)
    : SwapBoard(site, tokens, {.sound = clickSound, .travel = 500ms, .pauseWhenSolved = 300ms}) {}

void TokenBoard::show() {
    SwapBoard::show();
    const auto isRight = [this](int socket) { return puzzle.pieceAt(socket) == puzzle.goals[0][socket - 1]; };
    int lamp = 0;
    for (const auto& [first, second] : wires)
        clip.child("a", ++lamp).gotoAndStop(isRight(first) && isRight(second) ? 2 : 1);
}

void TokenBoard::press(int place) {
    const bool isEmpty = puzzle.pieceAt(place) == empty;
    if (hasSelection() ? isEmpty : !isEmpty)
        return SwapBoard::press(place);
    level.playsound(style.sound);
    deselect();
}

} // namespace qm::level06

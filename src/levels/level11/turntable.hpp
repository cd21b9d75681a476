#pragma once

#include "levels/puzzles/swap_puzzle.hpp"

#include <array>
#include <utility>

namespace qm::level11 {

/// One more place for a `SwapPuzzle`, which turns to face one of four others and trades pieces with it.
struct Turntable {
    std::array<int, 4> stops{}; ///< the places that it faces, clockwise from the start
    int piece = 0;
    int quarterTurns = 0;

    void turn() { quarterTurns = (quarterTurns + 1) % 4; }
    void exchange(SwapPuzzle& puzzle) { std::swap(piece, puzzle.pieces[stops[quarterTurns] - 1]); }
};

} // namespace qm::level11

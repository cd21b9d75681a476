#pragma once

#include "levels/level07/path_puzzle.hpp"
#include "levels/puzzles/swap_board.hpp"

namespace qm::level07 {

/// Plays the path puzzle. With two holes a tile could go either way, so a move is a press on a hole and then
/// one on a tile beside it.
class PathBoard : public SwapBoard {
public:
    PathBoard(const BoardSite& site, const SwapPuzzle& start);

private:
    void setUp() override;
    void press(int place) override;
    void solveIfDone() override;

    std::optional<int> chosenHole_;
};

} // namespace qm::level07

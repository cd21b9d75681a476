#include "levels/puzzles/swap_puzzle.hpp"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(SwapPuzzle, AGridDoesNotReachRoundItsEdgesOrAcrossCorners) {
    const SwapPuzzle grid{.pieces = {1, 2, 3, 4, 5, 6}, .reach = gridNeighbours(3)};
    EXPECT_TRUE(grid.canSwap(2, 3) && grid.canSwap(5, 2));
    EXPECT_FALSE(grid.canSwap(3, 4) || grid.canSwap(1, 5) || grid.canSwap(2, 2));
}

TEST(SwapPuzzle, AnyOfItsGoalsSolvesItAndSomePlacesMayNotMatter) {
    SwapPuzzle puzzle{.pieces = {1, 2, 3}, .goals = {{1, 3, 2}, {3, SwapPuzzle::any, SwapPuzzle::any}}};
    EXPECT_FALSE(puzzle.solved());
    puzzle.swap(1, 3);
    EXPECT_TRUE(puzzle.solved());
}

} // namespace
} // namespace qm

#pragma once

#include "levels/puzzles/swap_puzzle.hpp"

namespace qm::level07 {

/// What a cell of the chest's lock holds, as its frame.
enum PathTile { downTile = 1, rightTile, shellTile, starfishTile, hole, source };

/// The lock as it starts. Its top row is shifted, and the water must leave cell 16 to the right:
///
///      1  2  3  4
///         5  6  7  8
///         9 10 11 12
///        13 14 15 16
///
/// It lists no goals: `waterway` judges it.
SwapPuzzle pathPuzzle();

/// The cells through which water runs from the source to the outlet, in order; none if it is spilt.
std::vector<int> waterway(const SwapPuzzle& puzzle);

} // namespace qm::level07

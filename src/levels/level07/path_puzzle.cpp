#include "levels/level07/path_puzzle.hpp"

#include <algorithm>

namespace qm::level07 {
namespace {

constexpr int columns = 4;
constexpr int firstCell = 2; ///< into which the source pours
constexpr int lastCell = 16;
constexpr int nowhere = 0;

int rightOf(int cell) {
    return cell % columns == 0 ? nowhere : cell + 1;
}

int below(int cell) {
    if (cell < firstCell || cell > lastCell - columns)
        return nowhere;
    return cell <= columns ? cell + columns - 1 : cell + columns;
}

bool areNeighbours(int first, int second) {
    const auto [earlier, later] = std::minmax(first, second);
    return later == rightOf(earlier) || later == below(earlier);
}

int downstream(int cell, int tile) {
    switch (tile) {
    case downTile: return below(cell);
    case rightTile: return rightOf(cell);
    default: return nowhere;
    }
}

} // namespace

SwapPuzzle pathPuzzle() {
    // clang-format off
    return {
        .pieces = {source, starfishTile, rightTile, hole,
                           starfishTile, rightTile, shellTile, downTile,
                           rightTile,    rightTile, shellTile, downTile,
                           hole,         downTile,  shellTile, starfishTile},
        .reach = areNeighbours,
    };
    // clang-format on
}

std::vector<int> waterway(const SwapPuzzle& puzzle) {
    std::vector<int> cells;
    for (int cell = firstCell; cell != nowhere; cell = downstream(cell, puzzle.pieceAt(cell)))
        cells.push_back(cell);
    const bool reachesOutlet = cells.back() == lastCell && puzzle.pieceAt(lastCell) == rightTile;
    return reachesOutlet ? cells : std::vector<int>{};
}

} // namespace qm::level07

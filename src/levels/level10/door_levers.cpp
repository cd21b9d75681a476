#include "levels/level10/door_levers.hpp"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace qm::level10 {
namespace {

constexpr int cellsInSlot = 3;

const std::array<std::vector<int>, leverCount> cellsNeeded{{
    {1, 2, 7, 8, 13},
    {10, 11, 15, 16, 17, 20, 21, 22, 23},
    {5, 6, 11, 12, 18},
}};

bool areNeighbours(int first, int second) {
    return std::abs(first - second) == 1 && (first - 1) / cellsInSlot == (second - 1) / cellsInSlot;
}

} // namespace

SwapPuzzle doorPins() {
    // clang-format off
    return {.pieces = {gap, pin, gap,   gap, pin, gap,   pin, gap, gap,   gap, pin, gap,
                       gap, pin, gap,   gap, gap, pin,   gap, gap, pin,   gap, gap, pin},
            .reach = areNeighbours};
    // clang-format on
}

bool canPull(int lever, const SwapPuzzle& pins) {
    return std::ranges::all_of(cellsNeeded[lever - 1], [&](int cell) { return pins.pieceAt(cell) == gap; });
}

bool DoorLevers::pull(int lever, const SwapPuzzle& pins) {
    if (!canPull(lever, pins))
        return false;
    pulled_[lever - 1] = true;
    return true;
}

bool DoorLevers::solved() const {
    return std::ranges::all_of(pulled_, std::identity{});
}

} // namespace qm::level10

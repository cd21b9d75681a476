#include "levels/level07/switch_puzzle.hpp"

#include <algorithm>
#include <functional>

namespace qm::level07 {
namespace {

constexpr int unwired = 0;
/// The wires make one chain: 4, 7, 1, 3, 6, 2, 5, 8.
constexpr std::array<int, SwitchPuzzle::lamps> wiredTo{3, 5, 6, 7, 8, 2, 1, unwired};

} // namespace

void SwitchPuzzle::press(int lamp) {
    flip(lamp);
    if (const int other = wiredTo[lamp - 1]; other != unwired)
        flip(other);
}

bool SwitchPuzzle::solved() const {
    return std::ranges::all_of(lit_, std::identity{});
}

} // namespace qm::level07

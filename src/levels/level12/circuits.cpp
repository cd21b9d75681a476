#include "levels/level12/circuits.hpp"

#include <algorithm>

namespace qm::level12 {
namespace {

constexpr int states = 4;

// For each tile: the lamp that it feeds, and the state in which it does.
constexpr std::array<int, Circuits::tiles> lampOf{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4};
constexpr std::array<int, Circuits::tiles> goalOf{1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 2, 1, 3};

} // namespace

int Circuits::state(int tile) const {
    return (turns_[tile - 1] + states - 1) % states + 1;
}

bool Circuits::isLit(int lamp) const {
    for (int tile = 1; tile <= tiles; ++tile)
        if (lampOf[tile - 1] == lamp && state(tile) != goalOf[tile - 1])
            return false;
    return true;
}

bool Circuits::solved() const {
    return std::ranges::all_of(lampOf, [this](int lamp) { return isLit(lamp); });
}

} // namespace qm::level12

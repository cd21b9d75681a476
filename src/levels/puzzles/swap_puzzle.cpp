#include "levels/puzzles/swap_puzzle.hpp"

#include <algorithm>
#include <cstdlib>

namespace qm {

Reach gridNeighbours(int columns) {
    return [columns](int first, int second) {
        const std::div_t a = std::div(first - 1, columns);
        const std::div_t b = std::div(second - 1, columns);
        return std::abs(a.quot - b.quot) + std::abs(a.rem - b.rem) == 1;
    };
}

Reach listedNeighbours(std::vector<std::vector<int>> table) {
    return [table](int first, int second) { return std::ranges::count(table[first - 1], second) > 0; };
}

bool SwapPuzzle::canSwap(int first, int second) const {
    return first != second && (!reach || reach(first, second));
}

std::optional<int> SwapPuzzle::gapBeside(int place, int gap) const {
    if (pieceAt(place) == gap)
        return std::nullopt;
    for (int other = 1; other <= places(); ++other)
        if (pieceAt(other) == gap && canSwap(place, other))
            return other;
    return std::nullopt;
}

void SwapPuzzle::swap(int first, int second) {
    std::swap(pieces[first - 1], pieces[second - 1]);
}

bool SwapPuzzle::solved() const {
    const auto fits = [](int piece, int wanted) { return wanted == any || piece == wanted; };
    return std::ranges::any_of(goals,
                               [&](const auto& goal) { return std::ranges::equal(pieces, goal, fits); });
}

} // namespace qm

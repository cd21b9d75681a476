#include "levels/level12/tokens.hpp"

#include <algorithm>

namespace qm::level12 {
namespace {

// Rows and shafts count from 0 here.

constexpr int bottomRow = Tokens::rows - 1;

int rowOf(int cell) {
    return (cell - 1) / Tokens::shafts;
}

int shaftOf(int cell) {
    return (cell - 1) % Tokens::shafts;
}

int cellAt(int row, int shaft) {
    return row * Tokens::shafts + shaft + 1;
}

} // namespace

int Tokens::tokenOn(int cell) const {
    return shaftOfToken_[rowOf(cell)] == shaftOf(cell) ? rowOf(cell) + 1 : 0;
}

std::vector<int> Tokens::targets(int cell) const {
    std::vector<int> found;
    for (int shaft = 0; shaft < shafts; ++shaft)
        if (const int target = cellAt(rowOf(cell), shaft);
            tokenOn(cell) != 0 && target != cell && firstInTheWay(cell, target) == 0)
            found.push_back(target);
    return found;
}

std::vector<int> Tokens::blockers(int cell) const {
    std::vector<int> found;
    for (int shaft = 0; shaft < shafts; ++shaft)
        if (const int target = cellAt(rowOf(cell), shaft); tokenOn(cell) != 0 && target != cell)
            if (const int blocker = firstInTheWay(cell, target);
                blocker != 0 && std::ranges::count(found, blocker) == 0)
                found.push_back(blocker);
    return found;
}

std::vector<int> Tokens::legs(int from, int to) {
    if (rowOf(from) == bottomRow)
        return {to};
    return {cellAt(bottomRow, shaftOf(from)), cellAt(bottomRow, shaftOf(to)), to};
}

void Tokens::moveTo(int cell) {
    shaftOfToken_[rowOf(cell)] = shaftOf(cell);
}

bool Tokens::solved() const {
    return std::ranges::all_of(shaftOfToken_, [](int shaft) { return shaft == shafts - 1; });
}

int Tokens::firstInTheWay(int from, int to) const {
    int cell = from;
    for (const int end : legs(from, to)) {
        const int stride = (rowOf(cell) == rowOf(end) ? 1 : shafts) * (end > cell ? 1 : -1);
        while (cell != end) {
            cell += stride;
            if (tokenOn(cell) != 0)
                return cell;
        }
    }
    return 0;
}

} // namespace qm::level12

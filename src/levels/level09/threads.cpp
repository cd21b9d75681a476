#include "levels/level09/threads.hpp"

#include <algorithm>
#include <cstdlib>

namespace qm::level09 {
namespace {

constexpr int columns = 7;
// clang-format off
constexpr std::array<int, Threads::cells> layout{ 1,  5,  6, 13, 14, 15, 16,
                                                  2,  3,  7, 12, 17, 18, 19,
                                                 28,  4,  8,  9, 10, 11, 20,
                                                 27, 26, 25, 24, 23, 22, 21};
// clang-format on

/// The cells of a colour's two spools. Its thread runs through all the numbers between them.
struct Spools {
    int first, last;
};

constexpr std::array<Spools, Threads::colours> spools{{{1, 4}, {5, 11}, {12, 16}, {17, 28}}};

int rightColour(int cell) {
    return 1 +
           static_cast<int>(std::ranges::count_if(spools, [cell](Spools pair) { return pair.last < cell; }));
}

bool hasSpool(int cell) {
    const auto [first, last] = spools[rightColour(cell) - 1];
    return cell == first || cell == last;
}

bool areNeighbours(int one, int other) {
    const auto here = std::ranges::find(layout, one) - layout.begin();
    const auto there = std::ranges::find(layout, other) - layout.begin();
    return std::abs(here / columns - there / columns) + std::abs(here % columns - there % columns) == 1;
}

} // namespace

void Threads::tap(int cell) {
    if (State& state = states_[rightColour(cell) - 1]; hasSpool(cell) && state == State::waiting)
        state = State::begun;

    const int colour = static_cast<int>(std::ranges::find(states_, State::begun) - states_.begin()) + 1;
    if (colour > colours)
        return;

    const int found = colourAt(cell);
    if (trail_.empty()) {
        if (found != bare)
            trail_.push_back(cell);
    } else if ((found == bare || found == colour) && areNeighbours(trail_.back(), cell)) {
        lay(colour, cell);
    } else {
        states_[colour - 1] = State::waiting;
        unpick();
    }
}

bool Threads::isLaid(int cell) const {
    return isComplete(rightColour(cell)) || std::ranges::count(trail_, cell) > 0;
}

bool Threads::solved() const {
    return std::ranges::count(states_, State::complete) == colours;
}

void Threads::lay(int colour, int cell) {
    cloth_[cell - 1] = colourAt(trail_.back());
    trail_.push_back(cell);
    if (trailFollows(colour)) {
        states_[colour - 1] = State::complete;
        unpick();
    }
}

/// Each step may be counted from either spool, so a trail to the middle and back again will do as well.
bool Threads::trailFollows(int colour) const {
    const auto [first, last] = spools[colour - 1];
    if (std::ssize(trail_) != last - first + 1)
        return false;
    for (int step = 0; step <= last - first; ++step)
        if (trail_[step] != first + step && trail_[step] != last - step)
            return false;
    return true;
}

void Threads::unpick() {
    trail_.clear();
    for (int cell = 1; cell <= cells; ++cell)
        cloth_[cell - 1] = hasSpool(cell) || isLaid(cell) ? rightColour(cell) : bare;
}

} // namespace qm::level09

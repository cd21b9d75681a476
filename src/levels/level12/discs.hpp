#pragma once

#include "levels/puzzles/ring.hpp"

namespace qm::level12 {

/// Six pairs of pictures on a six-pointed star: places 1 to 6 inside, 7 to 12 on the points. After every
/// two that are chosen, alike or not, a ring turns.
struct Discs {
    static constexpr int places = 12;
    static constexpr int pictures = 6;

    /// A picture that has been matched is `pictures` higher.
    std::vector<int> faces{1, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1};

    /// Whether the two are alike, in which case they are matched from now on.
    bool match(int first, int second);
    bool solved() const;
};

/// The ring that turns after these two places have been chosen.
const Ring& ringThrough(int first, int second);

} // namespace qm::level12

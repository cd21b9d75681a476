#pragma once

#include <array>

namespace qm::level10 {

/// A carriage of three holders that travels over a bench of five. Pieces pass straight up and down between
/// them. Holders count from 1, and a piece is known by its frame.
struct Carriage {
    static constexpr int empty = 4;
    static constexpr int lastStop = 2;
    static constexpr std::array<int, 3> goal{3, 1, 2};

    std::array<int, 5> bench{1, 2, empty, empty, 3};
    std::array<int, 3> load{empty, empty, empty};
    int stop = 1; ///< how many of the bench's holders lie to its left

    // Each of these says whether anything moved.

    /// One stop to the left for -1, to the right for 1.
    bool travel(int direction);
    bool lift(int benchHolder);
    bool lower(int carriageHolder);

    bool solved() const { return load == goal; }
};

} // namespace qm::level10

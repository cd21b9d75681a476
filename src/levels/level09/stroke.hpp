#pragma once

#include <set>
#include <utility>
#include <vector>

namespace qm::level09 {

/// A figure drawn from dot to dot without lifting the pen. Dots and lines count from 1.
struct Stroke {
    std::vector<std::pair<int, int>> lines; ///< the two dots of each
    int start = 0;
    std::set<int> goal; ///< the lines to draw, and no others

    std::vector<int> trail; ///< the dots reached so far; empty until the pen has been picked up
    std::set<int> drawn;

    /// The first tap must be on the start. A later one that draws no new line wipes the figure.
    void tap(int dot);

    int pen() const { return trail.empty() ? start : trail.back(); }
    int dotCount() const;
    bool solved() const { return drawn == goal; }
};

} // namespace qm::level09

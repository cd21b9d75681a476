#pragma once

#include <utility>
#include <vector>

namespace qm::level10 {

/// Dials that go round through `stops` positions, counted from 1 like the dials, and all start at 1. Each
/// has a target, which is never 1, and all at their targets solve it.
class Dials {
public:
    Dials(std::vector<int> targets, int stops)
        : targets_(std::move(targets)), positions_(targets_.size(), 1), stops_(stops) {}

    int count() const { return static_cast<int>(targets_.size()); }
    int position(int dial) const { return positions_[dial - 1]; }
    bool isAtTarget(int dial) const { return position(dial) == targets_[dial - 1]; }
    /// To the next position, and from the last back to 1.
    void turn(int dial) { positions_[dial - 1] = position(dial) % stops_ + 1; }
    bool solved() const { return positions_ == targets_; }

private:
    std::vector<int> targets_;
    std::vector<int> positions_;
    int stops_;
};

} // namespace qm::level10

#pragma once

#include <vector>

namespace qm {

/// Buttons, counted from 1, that are to be pressed in one order.
struct ButtonOrder {
    int buttons = 0;
    std::vector<int> answer;
    int entered = 0; ///< the right presses so far

    /// A wrong press ends the attempt, and does not begin the next.
    void press(int button);
    /// The buttons of the attempt are lit, and all of them once it is solved.
    bool isLit(int button) const;
    bool solved() const { return entered == static_cast<int>(answer.size()); }
};

} // namespace qm

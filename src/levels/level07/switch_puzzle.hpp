#pragma once

#include <array>

namespace qm::level07 {

/// Eight lamps, counted from 1, all of which must be lit. A press flips a lamp and the one it is wired to.
class SwitchPuzzle {
public:
    static constexpr int lamps = 8;

    bool isLit(int lamp) const { return lit_[lamp - 1]; }
    void press(int lamp);
    bool solved() const;

private:
    void flip(int lamp) { lit_[lamp - 1] = !isLit(lamp); }

    std::array<bool, lamps> lit_{false, true, false, false, true, true, true, false};
};

} // namespace qm::level07

#pragma once

#include <array>
#include <bitset>

namespace qm::level11 {

/// Two wheels of numbered slots that pass under one marker. The second starts with all the lights and the
/// first must get them; the two slots under the marker trade contents only if their numbers are equal.
/// Wheels and slots count from 1.
class TwinWheels {
public:
    static constexpr int slots = 8;

    /// Puts the lights back. The wheels stay as they are turned.
    void resetLights() { onFirst_.reset(); }

    int underMarker(int wheel) const { return turns_[wheel - 1] + 1; }
    bool isLit(int wheel, int slot) const { return onFirst_[slot - 1] == (wheel == 1); }
    bool solved() const { return onFirst_.all(); }

    /// Brings the wheel's next slot under the marker.
    void turn(int wheel) { turns_[wheel - 1] = (turns_[wheel - 1] + 1) % slots; }

    void exchange() {
        if (underMarker(1) == underMarker(2))
            onFirst_.flip(underMarker(1) - 1);
    }

private:
    std::array<int, 2> turns_{};
    std::bitset<slots> onFirst_; ///< each number has one light, on one wheel or the other
};

} // namespace qm::level11

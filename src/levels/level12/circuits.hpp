#pragma once

#include <array>

namespace qm::level12 {

/// Fourteen bends of wire that turn in quarters, on the ways to four lamps. Tiles and lamps count from 1.
class Circuits {
public:
    static constexpr int tiles = 14;
    static constexpr int lamps = 4;

    /// From 1 to 4; every tile starts at 4.
    int state(int tile) const;
    void turn(int tile) { ++turns_[tile - 1]; }
    bool isLit(int lamp) const;
    bool solved() const;

private:
    std::array<int, tiles> turns_{};
};

} // namespace qm::level12

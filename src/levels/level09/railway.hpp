#pragma once

#include <array>

namespace qm::level09 {

/// A toy engine on a track of six halts, whose bridges are set by four levers. All count from 1.
class Railway {
public:
    static constexpr int halts = 6;
    static constexpr int levers = 4;

    /// Moves the lever on by one position, and lets go of the engine.
    void pull(int lever);
    /// A tap on the engine takes hold of it, and the next moves it. A missing bridge sends it back to the
    /// first halt; a halt that is not the next one sends the levers back as well.
    void tap(int halt);

    int position(int lever) const { return positions_[lever - 1]; }
    int engine() const { return engine_; }
    bool isHeld() const { return held_; }
    bool solved() const { return engine_ == halts; }

private:
    std::array<int, levers> positions_{1, 1, 1, 1};
    int engine_ = 1;
    bool held_ = false;
};

} // namespace qm::level09

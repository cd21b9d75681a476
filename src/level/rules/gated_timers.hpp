#pragma once

#include "platform/time/timers.hpp"

#include <functional>
#include <memory>

namespace qm {

class InputGate;

/// Waits and motions that keep the level's input off while they run. `then` runs before input comes back,
/// so a chain of them leaves no gap for a tap.
class GatedTimers {
public:
    using Then = std::function<void()>;

    GatedTimers(Stage& stage, InputGate& gate) : timers_(stage), gate_(gate) {}
    ~GatedTimers() { cancelAll(); }

    void after(Duration delay, Then then = {});
    void tween(const Clip& clip, Duration length, const Motion& to, Then then = {});
    /// Plays the clip to its next label and stops it there. With no label ahead it only runs `then`.
    void playOn(const Clip& clip, Then then = {});
    /// Ends them all without their `then`.
    void cancelAll();

private:
    /// Shuts the gate, and gives the function that runs `then` and opens it again.
    Then hold(Then then);

    Timers timers_;
    InputGate& gate_;
    /// The number of holds. Cancelling replaces it, which tells their callbacks that they are void.
    std::shared_ptr<int> holds_ = std::make_shared<int>(0);
};

/// The label after the one that the clip has reached, or nothing.
std::string nextLabel(const Clip& clip);

} // namespace qm

#pragma once

#include "platform/network/network.hpp"
#include "platform/time/timers.hpp"

#include <optional>

namespace qm {

/// Watches whether a web address answers. An empty address counts as reachable and is never asked.
class ReachabilityMonitor {
public:
    ReachabilityMonitor(Stage& stage, Network& network, std::string address);

    /// Reports the first finding, never inside this call, and then each change. Starts afresh if running.
    void start(std::function<void(bool reachable)> onStatus);
    void stop();

private:
    void probe();
    void report(bool reachable);

    Network& network_;
    std::string address_;
    std::function<void(bool)> onStatus_;
    std::optional<bool> reachable_;
    Transfer transfer_;
    Timers timers_;
};

} // namespace qm

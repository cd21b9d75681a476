#pragma once

#include "platform/network/reachability_monitor.hpp"
#include "shell/shell_context.hpp"

namespace qm {

/// Whether the network is there, as watched from the fourth start-up step on.
class Connection {
public:
    /// `networkReturned` runs each time the network is back after having been missed.
    Connection(const ShellContext& shell, std::function<void()> networkReturned);

    /// Entry step: watches from now on.
    void watch();
    bool isNetworkFailed() const { return isNetworkFailed_; }

private:
    void onConnection(bool reachable);

    const ShellContext& shell_;
    std::function<void()> networkReturned_;
    ReachabilityMonitor monitor_;
    bool isNetworkFailed_ = false;
};

} // namespace qm

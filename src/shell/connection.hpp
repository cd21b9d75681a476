#pragma once

#include "platform/network/reachability_monitor.hpp"
#include "shell/shell_context.hpp"

namespace qm {

/// Whether the network is up, as watched from the fourth start-up step on.
class Connection {
public:
    explicit Connection(const ShellContext& shell);

    /// False until the network has been found missing.
    bool isNetworkFailed() const { return failed_; }

private:
    ReachabilityMonitor monitor_;
    bool failed_ = false;
};

} // namespace qm

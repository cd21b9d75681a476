#include "platform/network/reachability_monitor.hpp"

namespace qm {

namespace {

constexpr Duration probeLimit = 10s;
constexpr Duration intervalWhileReachable = 60s;
constexpr Duration intervalWhileUnreachable = 2s;

} // namespace

ReachabilityMonitor::ReachabilityMonitor(Stage& stage, Network& network, std::string address)
    : network_(network), address_(std::move(address)), timers_(stage) {}

void ReachabilityMonitor::start(std::function<void(bool)> onStatus) {
    stop();
    onStatus_ = std::move(onStatus);
    if (address_.empty())
        timers_.after(0ms, [this] { report(true); });
    else
        probe();
}

void ReachabilityMonitor::stop() {
    timers_.cancelAll();
    transfer_.reset();
    reachable_.reset();
}

void ReachabilityMonitor::probe() {
    // The status line is all that counts, so no body is taken.
    const auto judge = [this](const Response& response) {
        const bool reachable = response.status / 100 == 2;
        timers_.after(reachable ? intervalWhileReachable : intervalWhileUnreachable, [this] { probe(); });
        report(reachable);
    };
    transfer_ = network_.get({.address = address_, .onDone = judge, .sizeLimit = 0, .timeLimit = probeLimit});
}

void ReachabilityMonitor::report(bool reachable) {
    if (reachable_ == reachable)
        return;
    reachable_ = reachable;
    const auto onStatus = onStatus_; // it may restart the monitor
    onStatus(reachable);
}

} // namespace qm

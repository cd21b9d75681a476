#include "shell/connection.hpp"

#include "platform/options.hpp"

#include <utility>

namespace qm {

Connection::Connection(const ShellContext& shell, std::function<void()> networkReturned)
    : shell_(shell), networkReturned_(std::move(networkReturned)),
      monitor_(shell.host.stage, shell.host.network, shell.host.options.addresses.probe) {}

void Connection::watch() {
    monitor_.start([this](bool reachable) { onConnection(reachable); });
}

void Connection::onConnection(bool reachable) {
    const bool wasMissing = std::exchange(isNetworkFailed_, !reachable);
    if (!reachable)
        return;
    if (shell_.timeline.screen() == Screen::gamePage)
        shell_.timeline["loadingPage.txtInfo2"].hide();
    if (wasMissing)
        networkReturned_();
}

} // namespace qm

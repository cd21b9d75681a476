#include "shell/connection.hpp"

#include "platform/options.hpp"

namespace qm {

Connection::Connection(const ShellContext& shell)
    : monitor_(shell.host.stage, shell.host.network, shell.host.options.addresses.probe) {
    shell.timeline.onEnter(Screen::ganalytics,
                           [this] { monitor_.start([this](bool reachable) { failed_ = !reachable; }); });
}

} // namespace qm

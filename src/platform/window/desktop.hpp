#pragma once

#include "platform/host.hpp"

#include <functional>
#include <memory>

namespace qm {

using Launcher = std::function<std::unique_ptr<Application>(Host&)>;

/// Runs an application in a real window, on the real clock, until either it or the player ends it.
/// Throws `std::runtime_error`, with a message for the player, when it cannot start or has to give up.
void runOnDesktop(const Options& options, const Launcher& launch);

} // namespace qm

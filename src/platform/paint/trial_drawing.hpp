#pragma once

#include "platform/package/definition.hpp"
#include "platform/time/clock.hpp"

#include <memory>

namespace qm {

/// Whether every drawing of the package is drawn, `scale` times the size it has on the stage, within
/// `budget` of real time. It is drawn on a thread of its own, and the caller waits no longer than that.
/// The library cannot be stopped in the middle of a drawing, so a thread that takes longer is left to
/// finish the one that it is at, alone: it starts no other, and nothing waits for it, not even the end of
/// the process.
bool drawsInTime(std::shared_ptr<const PackageContent> content, double scale, Duration budget);

} // namespace qm

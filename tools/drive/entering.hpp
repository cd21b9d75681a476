#pragma once

#include "drive/device.hpp"

// Into a level and out at its end. Each throws `Failure` when it cannot be done.

namespace qm::drive {

/// Writes into an empty directory the saves of a player who has completed the levels below this one and
/// is well provided for.
void writeHeadStart(const std::filesystem::path& storage, int level);

/// Taps through from start-up, title or map until the level is in play with nothing in front of it.
void enterLevel(Device& device, int level);
/// Skips the end text and waits for the level-complete panel.
void finishLevel(Device& device);

} // namespace qm::drive

#pragma once

#include "drive/device.hpp"

#include <span>

// Items and locks. Each throws `Failure` when it cannot be done.

namespace qm::drive {

/// The ids of the items in the strip, from its first slot on.
std::vector<int> heldItems(const Device& device);
/// Scrolls the strip to the item with its arrows, and gives its slot.
Clip scrollTo(Device& device, int item);
/// Carries the item from the strip to that point over several frames, lets go, and settles.
void dragItem(Device& device, int item, Point to);
/// The item that a word names: an id, or of several, as in `5|6`, the first that is held.
int chooseItem(const Device& device, std::string_view word);
/// Turns the lock's wheels until its displays show these frames, and taps its button.
void openLock(Device& device, const Clip& lock, std::span<const int> frames);

} // namespace qm::drive

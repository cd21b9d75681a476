#pragma once

#include "drive/device.hpp"

// What a player does on any screen. Each throws `Failure` when it cannot be done.

namespace qm::drive {

/// How long nothing must happen before the game counts as settled.
inline constexpr Duration calm = 1100ms;

/// The label that the level shows; empty while none is loaded.
std::string viewOf(const Device& device);
/// False while the level, or else the map, keeps the player's taps out.
bool inputIsOn(const Device& device);

/// Lets time pass until the condition holds, for a minute at most.
void waitFor(Device& device, std::string_view what, const std::function<bool()>& condition);
/// Lets time pass until input has been on, and the view unchanged, for `calm`.
void settle(Device& device);

/// Press, release, `settle`.
void tap(Device& device, Point point);
void tap(Device& device, const Clip& clip);
/// Taps the first clip with such a name that can be reached, and says whether there was one.
bool tapAny(Device& device, const std::function<bool(const Clip&)>& isWanted);
bool tapAny(Device& device, std::initializer_list<std::string_view> names);
/// Closes the uppermost popup, panel, hint picture or advert, and says whether there was one.
bool closePopup(Device& device);

} // namespace qm::drive

#pragma once

#include "platform/record/encoding.hpp"

/// What each kind of saved record may hold, in its file, in a copy inside another record and in the cloud.
/// Whatever one reader takes, every writer that it reaches can write, copies and all.
namespace qm::limits {

/// A level block: in its file, and as a copy in the settings.
inline constexpr Limits levelBlock{.depth = maxValueDepth, .weight = maxValueWeight / 16};

/// The settings record, which holds up to five block copies one level below its top.
inline constexpr Limits settings{.depth = levelBlock.depth + 1, .weight = maxValueWeight};
/// What play may add to the settings' own keys, over all the runs, is never counted against them.
inline constexpr std::size_t playRoom = maxValueWeight / 32;
/// What the settings may hold outside their block copies, besides that room.
inline constexpr std::size_t settingsBesideBlocks = settings.weight - 5 * levelBlock.weight - 2 * playRoom;
static_assert(settingsBesideBlocks > settings.weight / 2);

/// A snapshot in the cloud folder: the settings as JSON text, with a few short values, all in JSON.
inline constexpr Limits snapshot{.weight = longestJson(settings.weight) + maxValueWeight / 512};

} // namespace qm::limits

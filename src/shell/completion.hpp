#pragma once

namespace qm {

class SettingsRecord;

/// Enters a finished level in the settings: the completion map, the stars, the count for the leaderboard
/// and the unlocking of the next level, if there is one up to `lastLevel`. It writes no file, so that one
/// write takes all of it or none.
void recordCompletion(SettingsRecord& settings, int level, int starCount, int lastLevel);

} // namespace qm

#include "shell/completion.hpp"

#include "store/settings_record.hpp"

namespace qm {
namespace {

constexpr int lastCountedLevel = 50;

int Calc_total_levels(const SettingsRecord& settings) {
    int total = 0;
    for (int level = 1; level <= lastCountedLevel; ++level)
        total += settings.isCompleted(level);
    return total;
}

} // namespace

void recordCompletion(SettingsRecord& settings, int level, int starCount, int lastLevel) {
    const bool first = !settings.isCompleted(level);
    settings.markCompleted(level);
    if (first) {
        settings.add(key::firstCompletionStars, starCount);
        settings.edit(key::levelTally).set("finshlevel", static_cast<int>(settings[key::completed].size()));
    }
    settings.set(key::leaderboardScore, Calc_total_levels(settings));
    if (!settings[key::levelSkipped])
        settings.set(key::latestStars, level, starCount + 1);
    if (level < lastLevel)
        settings.insert(key::unlockedLevels, level + 1);

    settings.set(key::levelSkipped, false);
    settings.set(key::levelComplete, false);
    settings.setUnsaved(key::levelsWithPaidHints, List());
}

} // namespace qm

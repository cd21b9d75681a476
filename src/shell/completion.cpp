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
        settings.add(key::SstarCount, starCount);
        settings.edit(key::data).set("finshlevel", static_cast<int>(settings[key::completed].size()));
    }
    settings.set(key::LearderValue, Calc_total_levels(settings));
    if (!settings[key::lskipvar])
        settings.set(key::StarArray, level, starCount + 1);
    if (level < lastLevel)
        settings.insert(key::arrWaitingRemove, level + 1);

    settings.set(key::lskipvar, false);
    settings.set(key::levelComplete, false);
    settings.setUnsaved(key::Arr_hintUse, List());
}

} // namespace qm

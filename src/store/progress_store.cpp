#include "store/progress_store.hpp"

#include "store/limits.hpp"

#include <algorithm>

namespace qm {

namespace {

constexpr int levelsPerBlock = 10;
constexpr int blockCount = 10;
/// The last block has one level more than the others.
constexpr int highestLevel = levelsPerBlock * blockCount + 1;
constexpr int highestStoredLevel = levelsPerBlock * static_cast<int>(key::blocks.size());

std::size_t blockOf(int level) {
    return static_cast<std::size_t>(std::clamp((level - 1) / levelsPerBlock, 0, blockCount - 1));
}

std::string blockFileName(int block) {
    const int first = block * levelsPerBlock + 1;
    const int last = block == blockCount - 1 ? highestLevel : first + levelsPerBlock - 1;
    return "File" + std::to_string(first) + "to" + std::to_string(last) + ".conf";
}

} // namespace

ProgressStore::ProgressStore(Files& storage, System& system) : settings(storage, system) {
    for (int block = 0; block < blockCount; ++block)
        files_.emplace_back(storage, system, blockFileName(block), limits::levelBlock);
}

void ProgressStore::readBlocks() {
    readOnlyBlocks_.clear();
    for (std::size_t block = 0; block < files_.size(); ++block) {
        const LevelBlock levels = files_[block].read().value_or(LevelBlock());
        if (block < key::blocks.size())
            settings.setUnsaved(key::blocks[block], levels);
        else
            readOnlyBlocks_.push_back(levels);
    }
}

LevelProgress ProgressStore::levelProgress(int level) const {
    const std::size_t block = blockOf(level);
    const LevelBlock levels = level <= highestStoredLevel ? settings[key::blocks[block]]
                                                          : readOnlyBlocks_.at(block - key::blocks.size());
    return levels[levelKey(level)].asRecord();
}

void ProgressStore::storeData1(const LevelProgress& progress) {
    const int level = settings[key::currentLevel];
    if (level < 1 || level > highestStoredLevel)
        return;

    const RecordSetting& name = key::blocks[blockOf(level)];
    const LevelBlock levels = settings[name];
    levels.set(levelKey(level), progress);
    files_[blockOf(level)].write(levels);

    // The copy in the settings wins at the next start, so where there is one it must not lag behind.
    const bool unfinished = settings.contains(key::unlockedLevels, level) && !settings.isCompleted(level);
    if (unfinished || settings.record().has(name.name)) {
        settings.edit(name);
        settings.MainStorage();
    }
}

bool ProgressStore::keeps(std::string_view file) const {
    if (file == SettingsRecord::fileName)
        return true;
    for (int block = 0; block < blockCount; ++block)
        if (file == blockFileName(block))
            return true;
    return false;
}

} // namespace qm

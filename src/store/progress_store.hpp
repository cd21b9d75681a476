#pragma once

#include "store/settings_record.hpp"

namespace qm {

/// One level's saved state. The running level and its block share it.
using LevelProgress = Record;

/// All that is kept of a player on this device: the settings, and the levels' records in blocks of ten,
/// each with a file of its own.
///
/// A block in which an unfinished level has been stored is also part of the settings record, which takes
/// it into the cloud snapshot. At start-up that copy wins over the block's file.
class ProgressStore {
public:
    /// Touches no file.
    ProgressStore(Files& storage, System& system);

    SettingsRecord settings;

    /// Reads the block files at start-up; `settings.read()` and all the rest come after it.
    void readBlocks();
    /// The level's record as it stands in its block, or a new empty one.
    LevelProgress levelProgress(int level) const;
    /// Makes this the record of the current level, `key::currentLevel`, and writes its block. Levels above 50
    /// are not stored.
    void storeData1(const LevelProgress& progress);
    /// Whether the file of that name holds part of the player's progress.
    bool keeps(std::string_view file) const;

private:
    /// The records of ten levels by `levelKey`. The first five are the settings `key::blocks`.
    using LevelBlock = Record;

    std::vector<RecordFile> files_;
    std::vector<LevelBlock> readOnlyBlocks_; ///< those of the levels above 50
};

} // namespace qm

#pragma once

#include "platform/files/directory_files.hpp"
#include "platform/record/value.hpp"
#include "platform/time/clock.hpp"
#include "store/online/services.hpp"

#include <array>

namespace qm {

/// The accounts of the local services, in the order of their portraits. Every installation has the same
/// four, so two that share a folder meet in them, and nobody needs a keyboard to sign in.
inline constexpr std::array<std::string_view, 4> profiles{"Robin", "Finch", "Jay", "Merlin"};

/// The portrait of a profile, from 1; 0 for a name that is none.
int profileNumber(std::string_view name);

/// The local services take this long over each answer, as a real one would take some time.
inline constexpr Duration localLatency = 250ms;

/// The folder that stands for the cloud:
///
///     PROFILE/scores.json           the best score on each leaderboard, with its tag
///     PROFILE/snapshots/NAME.json   a snapshot with its values
///     PROFILE/snapshots/NAME.png    its cover
///
/// Each file is replaced atomically and read afresh each time, so several games can share the folder.
/// A failure throws `std::runtime_error`.
class CloudFolder {
public:
    explicit CloudFolder(std::filesystem::path root) : files_(std::move(root)) {}

    void requireWritable() const { files_.requireWritable(); }

    std::optional<int> bestScore(std::string_view profile, std::string_view leaderboard) const;
    void submitScore(std::string_view profile, std::string_view leaderboard, int score, std::string_view tag);

    GamesService::SnapshotNames listSnapshots(std::string_view profile) const;
    Snapshot loadSnapshot(std::string_view profile, const std::string& name) const;
    void saveSnapshot(std::string_view profile, const Snapshot& snapshot);

private:
    Record scores(std::string_view profile) const;

    DirectoryFiles files_;
};

} // namespace qm

#include "store/online/local/cloud_folder.hpp"

#include "platform/record/encoding.hpp"
#include "store/limits.hpp"

#include <algorithm>

namespace qm {
namespace {

constexpr std::string_view snapshotEnding = ".json";
constexpr std::string_view coverEnding = ".png";

std::string scoresFile(std::string_view profile) {
    return std::string(profile) + "/scores.json";
}

std::string snapshotsDirectory(std::string_view profile) {
    return std::string(profile) + "/snapshots";
}

std::string snapshotFile(std::string_view profile, const std::string& name, std::string_view ending) {
    return snapshotsDirectory(profile) + "/" + name + std::string(ending);
}

} // namespace

int profileNumber(std::string_view name) {
    const auto* const found = std::find(profiles.begin(), profiles.end(), name);
    return found == profiles.end() ? 0 : static_cast<int>(found - profiles.begin()) + 1;
}

std::optional<int> CloudFolder::bestScore(std::string_view profile, std::string_view leaderboard) const {
    const Value score = scores(profile)[leaderboard].asRecord()["score"];
    return score.isNumber() ? std::optional(score.asInt()) : std::nullopt;
}

void CloudFolder::submitScore(std::string_view profile, std::string_view leaderboard, int score,
                              std::string_view tag) {
    if (bestScore(profile, leaderboard) >= score)
        return;
    const Record all = scores(profile);
    all.set(leaderboard, Record::of({{"score", score}, {"tag", tag}}));
    files_.replace(scoresFile(profile), encodeJson(all));
}

GamesService::SnapshotNames CloudFolder::listSnapshots(std::string_view profile) const {
    GamesService::SnapshotNames names;
    for (const std::string& file : files_.list(snapshotsDirectory(profile)))
        if (file.ends_with(snapshotEnding))
            names.push_back(file.substr(0, file.size() - snapshotEnding.size()));
    return names;
}

Snapshot CloudFolder::loadSnapshot(std::string_view profile, const std::string& name) const {
    const std::optional<std::string> text = files_.read(snapshotFile(profile, name, snapshotEnding));
    if (!text)
        throw FileError("there is no snapshot " + name);
    const Record saved = decodeJson(*text, limits::snapshot).asRecord();
    return {.name = name,
            .content = saved["content"].asText(),
            .description = saved["description"].asText(),
            .progress = saved["progress"].asInt(),
            .playedTime = saved["playedTime"].asInt()};
}

void CloudFolder::saveSnapshot(std::string_view profile, const Snapshot& snapshot) {
    const Record saved = Record::of({{"content", snapshot.content},
                                     {"description", snapshot.description},
                                     {"progress", snapshot.progress},
                                     {"playedTime", snapshot.playedTime}});
    files_.replace(snapshotFile(profile, snapshot.name, coverEnding), snapshot.cover);
    files_.replace(snapshotFile(profile, snapshot.name, snapshotEnding), encodeJson(saved, limits::snapshot));
}

Record CloudFolder::scores(std::string_view profile) const {
    try {
        return decodeJson(files_.read(scoresFile(profile)).value_or("{}")).asRecord();
    } catch (const EncodingError&) {
        return {}; // the next submission brings the score back
    } catch (const UnfitFileError&) {
        return {};
    }
}

} // namespace qm

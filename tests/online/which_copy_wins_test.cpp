#include "online_test.hpp"

namespace qm {
namespace {

enum Check { firstConnection, automaticSave, playersCheck };
enum Cloud { noSnapshot, behind, level, ahead, listFails, loadFails };

constexpr const char* outcomes[3][6] = {
    {"", "upload", "upload", "restore", "", "error"},
    {"upload", "upload", "upload", "ask 2", "", "error"},
    {"error", "ask 1", "ask 1", "ask 1", "error", "error"},
};

class WhichCopyWins : public OnlineTest, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void arrange(int state) {
        if (state == listFails)
            cloudFiles.replace("Robin/snapshots", "not a directory");
        else if (state == loadFails)
            cloudFiles.replace("Robin/snapshots/quillmoorSaveFile.json", "{\"content\": \"{\\\"tco");
        else if (state != noSnapshot)
            saveFromElsewhere(levelsHere + state - level);
    }

    std::optional<std::string> cloudCopy() const {
        return cloudFiles.exists("Robin/snapshots/quillmoorSaveFile.json")
                   ? cloudFiles.read("Robin/snapshots/quillmoorSaveFile.json")
                   : std::nullopt;
    }

    /// All that has come of it, so that two outcomes at once match no cell.
    std::string outcome(const std::optional<std::string>& copyBefore) {
        std::string seen;
        if (cloudCopy() != copyBefore)
            seen += snapshot().progress == levelsHere && !isFromElsewhere(cloudRecord()) ? "upload"
                                                                                         : "wrong upload";
        if (isFromElsewhere(device().settings()))
            seen += "restore";
        if (shows("SYNC_POP"))
            seen += "ask " + std::to_string(frame("cloud_alert"));
        if (shows("RT_POP"))
            seen += shows("RT_POP.btnClose") && shows("RT_POP.txt2") ? "error" : "busy";
        if (shows("saveMc"))
            seen += "still saving";
        return seen;
    }
};

TEST_P(WhichCopyWins, BetweenTwoInstallations) {
    const auto [check, state] = GetParam();
    play(toTitle + (check == firstConnection ? "" : signInAsRobin));
    arrange(state);
    const auto copyBefore = cloudCopy();

    const std::string scripts[] = {"tap Leadbtn\n tap loginBtn\n tap profile1\n", leaveALevel,
                                   askForTheCloud};
    play(scripts[check] + "wait 1000");
    EXPECT_EQ(outcome(copyBefore), outcomes[check][state]);
}

INSTANTIATE_TEST_SUITE_P(EveryCell, WhichCopyWins,
                         testing::Combine(testing::Values(firstConnection, automaticSave, playersCheck),
                                          testing::Values(noSnapshot, behind, level, ahead, listFails,
                                                          loadFails)));

/// Five levels completed here, and a copy in the cloud whose counts say one thing and whose completions
/// another.
class CountedInTheCopies : public OnlineTest,
                           public testing::WithParamInterface<std::tuple<Check, int, int>> {
protected:
    static constexpr int completedHere = 5;

    CountedInTheCopies() { setup.fromLevel = completedHere + 1; }

    void placeSnapshot(int says, int completed) {
        const Record levels;
        for (int level = 1; level <= completed; ++level)
            levels.set("Game" + std::to_string(level), true);
        const Record record =
            Record::of({{"tcoin", 1}, {"effctsound", false}, {"LearderValue", says}, {"completed", levels}});
        cloud.saveSnapshot("Robin", {.name = snapshotName, .content = encodeJson(record), .progress = says});
    }

    std::string outcome() {
        if (isFromElsewhere(device().settings()))
            return "restore";
        if (shows("SYNC_POP"))
            return "ask " + std::to_string(frame("cloud_alert"));
        const Record inCloud = cloudRecord();
        const bool uploaded = !isFromElsewhere(inCloud) && snapshot().progress == completedHere &&
                              inCloud["completed"].asRecord().size() == completedHere;
        return uploaded ? "upload" : "nothing";
    }
};

TEST_P(CountedInTheCopies, DecideWhichWins) {
    const auto [check, says, completed] = GetParam();
    play(toTitle);
    if (check == automaticSave)
        play(signInAsRobin);
    placeSnapshot(says, completed);
    play((check == firstConnection ? "tap Leadbtn\n tap loginBtn\n tap profile1\n" : leaveALevel) +
         "wait 1000");

    const bool ahead = completed > completedHere;
    EXPECT_EQ(outcome(), !ahead ? "upload" : check == firstConnection ? "restore" : "ask 2");
    const bool taken = ahead && check == firstConnection;
    EXPECT_EQ(device().settings()["completed"].asRecord().size(), taken ? completed : completedHere);
}

INSTANTIATE_TEST_SUITE_P(EveryCheck, CountedInTheCopies,
                         testing::Combine(testing::Values(firstConnection, automaticSave),
                                          testing::Values(0, 50), testing::Values(0, 4, 7)));

} // namespace
} // namespace qm

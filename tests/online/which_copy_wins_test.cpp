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

} // namespace
} // namespace qm

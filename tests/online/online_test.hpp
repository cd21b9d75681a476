#pragma once

#include "game_test.hpp"
#include "platform/record/encoding.hpp"
#include "store/online/local/cloud_folder.hpp"

namespace qm {

// Scripts. Each but the first starts and ends on the title.
inline const std::string toTitle = "until Title\n settle\n";
inline const std::string signInAsRobin =
    "tap setting_mc\n tap gplayLogin\n tap profile1\n wait 1000\n tap settingPanels.close_btn\n";
// These two end where the cloud's answer shows.
inline const std::string leaveALevel = "enter 1\n back\n tap exit_btn\n wait 1000\n";
inline const std::string askForTheCloud = "tap setting_mc\n tap LoadcloudSave\n";

/// A player with two levels completed, whose cloud folder another installation can share.
class OnlineTest : public GameTest {
protected:
    static constexpr int levelsHere = 2;
    static constexpr const char* snapshotName = "quillmoorSaveFile";

    OnlineTest() {
        setup.fromLevel = levelsHere + 1;
        setup.options.cloudDir = folder_.path();
    }

    /// Plays as Robin on another installation, whose copy is known by its switched-off effects.
    void saveFromElsewhere(int levels) {
        drive::Setup elsewhere;
        elsewhere.fromLevel = levels + 1;
        elsewhere.options.cloudDir = folder_.path();
        drive::Session(elsewhere).play(toTitle +
                                       "tap setting_mc\n tap btnMute\n tap settingPanels.close_btn\n" +
                                       signInAsRobin + leaveALevel);
        ASSERT_EQ(snapshot().progress, levels);
    }

    static bool isFromElsewhere(const Record& settings) { return !settings["effctsound"].asBool(true); }
    Snapshot snapshot() const { return cloud.loadSnapshot("Robin", snapshotName); }
    Record cloudRecord() const { return decodeJson(snapshot().content).asRecord(); }

    void rewriteContent(std::string content) {
        Snapshot changed = snapshot();
        changed.content = std::move(content);
        cloud.saveSnapshot("Robin", changed);
    }

private:
    drive::ScratchDirectory folder_;

protected:
    CloudFolder cloud{folder_.path()};
    DirectoryFiles cloudFiles{folder_.path()};
};

} // namespace qm

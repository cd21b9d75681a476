#include "../network/loopback.hpp"
#include "drive/route.hpp"
#include "online_test.hpp"
#include "special_files.hpp"

namespace qm {
namespace {

/// Signed in, with a copy in the cloud that has five levels completed.
class CloudAhead : public OnlineTest {
protected:
    void SetUp() override {
        play(toTitle + signInAsRobin);
        saveFromElsewhere(5);
    }

    void changeInCloud(const Record& changes) {
        const Record record = cloudRecord();
        for (const auto& [key, value] : changes.members())
            record.set(key, value);
        rewriteContent(encodeJson(record));
    }
};

TEST_F(CloudAhead, LoadingTakesEverythingAndOutlastsARestart) {
    const Record block = Record::of({{"Game6", Record::of({{"saved", true}})}});
    changeInCloud(
        Record::of({{"totalCoins", 77}, {"foodcount", 3}, {"Language", "german"}, {"Object1to10", block}}));
    play(askForTheCloud);
    EXPECT_EQ(text("lvl_count") + text("coin_count") + text("bat_count"), "5:77:3");
    EXPECT_EQ(text("lvl_count_local") + text("coin_count_local") + text("bat_count_local"), "2:100:20");

    play("tap LoadlocalSave\n tap alert.no\n tap SYNC_POP.LoadcloudSave\n expect LearderValue 2\n tap "
         "alert.yes");
    EXPECT_EQ(text("RS_POP.txt"), "Spielstand geladen");
    play("kill\n" + toTitle +
         "expect totalCoins 77\n expect completed.Game5 true\n expect Object1to10.Game6.saved true");
}

TEST_F(CloudAhead, KeepingUploadsTheWholeRecordWithItsValues) {
    play(askForTheCloud + "tap LoadlocalSave\n tap alert.yes");
    EXPECT_EQ(cloudRecord(), device().settings());
    EXPECT_EQ(snapshot().progress, levelsHere);
    EXPECT_EQ(snapshot().playedTime, 100);
    EXPECT_EQ(snapshot().description, "This is the save file of Quillmoor game. DO NOT DELETE THIS FILE");
    EXPECT_TRUE(cloudFiles.read("Robin/snapshots/quillmoorSaveFile.png")->starts_with("\x89PNG"));
}

TEST_F(CloudAhead, ClosingChangesNothingAndTheNextSaveAsksAgain) {
    play(leaveALevel + "tap SYNC_POP.LoadcloudSave\n tap SYNC_POP.btnClose\n expect LearderValue 2");
    EXPECT_EQ(snapshot().progress, 5);
    play(leaveALevel + "tap alert.yes\n expect LearderValue 5");
}

TEST_F(CloudAhead, ContentThatTheNextStartWouldRefuseIsAFailedLoad) {
    play("tap setting_mc");
    for (const char* content : {R"({"LearderValue": 9})", "[1]", "null", "<html>"}) {
        rewriteContent(content);
        play("tap LoadcloudSave");
        EXPECT_FALSE(shows("SYNC_POP")) << content;
        play("tap RT_POP.btnClose\n expect LearderValue 2");
    }
}

TEST_F(CloudAhead, ACheckDuringAnUploadHasAWayOut) {
    play(askForTheCloud +
         "tap LoadlocalSave\n press alert.yes\n release\n tap LoadcloudSave\n tap RT_POP.btnClose");
    EXPECT_EQ(snapshot().progress, levelsHere);
    play("tap LoadcloudSave");
    EXPECT_TRUE(shows("SYNC_POP"));
}

TEST_F(CloudAhead, ARestoreLeavesTheRunningLevelItsNumber) {
    changeInCloud(Record::of({{"ssst", 5}}));
    play("enter 1\n" + drive::Route::of(1).script() + "\nfinish\n wait 1000");
    play("tap SYNC_POP.LoadcloudSave\n tap alert.yes\n expect LearderValue 5\n expect ssst 1\n background");
    EXPECT_FALSE(device().settings()["Object1to10"].asRecord().has("Game5"));
}

TEST_F(OnlineTest, ACompletionReachesTheLeaderboardAndTheCloud) {
    setup.fromLevel = 1;
    play(toTitle + signInAsRobin);
    EXPECT_EQ(cloud.bestScore("Robin", setup.options.leaderboardId), 0);
    play("enter 1\n" + drive::Route::of(1).script() + "\nfinish\n wait 1000");
    EXPECT_EQ(cloud.bestScore("Robin", setup.options.leaderboardId), 1);
    EXPECT_EQ(snapshot().progress, 1);
}

TEST_F(OnlineTest, WithoutANetworkNothingIsSavedAndTheCheckFailsAtOnce) {
    setup.options.addresses.probe = "http://127.0.0.1:1/";
    play(toTitle + signInAsRobin + "tap setting_mc\n press LoadcloudSave\n release\n tap RT_POP.btnClose\n" +
         "tap settingPanels.close_btn\n" + leaveALevel + "wait 5000");
    EXPECT_TRUE(cloud.listSnapshots("Robin").empty());
}

TEST_F(OnlineTest, AnEmptyListWhileTheNetworkSeemsLostUploadsNothingAndHoldsUpNoLaterSave) {
    Loopback server;
    server.redirect("probe", "/switch");
    setup.options.addresses.probe = server.address("/site/probe");
    play(toTitle + signInAsRobin + "enter 1\n back");
    server.up = false;
    play("wait 61000");
    // Just after the game has found the network missing, the cloud's probe finds it back.
    const int probes = server.requestsFor("probe");
    for (int turn = 0; turn < 12000 && server.requestsFor("probe") == probes; ++turn)
        play("wait 10");
    ASSERT_GT(server.requestsFor("probe"), probes) << "the probe never came again";
    play("wait 500"); // for the answer to come by way of the redirect
    server.up = true;
    play("press exit_btn\n release\n wait 1000");
    EXPECT_TRUE(cloud.listSnapshots("Robin").empty());

    play(leaveALevel);
    EXPECT_EQ(snapshot().progress, levelsHere);
}

/// Another installation, or anybody who can write in the shared folder, may leave anything there.
TEST(CloudFolder, ReadsWhatIsNoFileAtOnceAsADamagedFile) {
    const drive::ScratchDirectory folder;
    CloudFolder cloud(folder.path());
    cloud.saveSnapshot("Robin", {.name = "save", .content = "{}"});
    cloud.submitScore("Robin", "board", 5, "tag");
    const std::filesystem::path snapshot = folder.path() / "Robin/snapshots/save.json";
    const std::filesystem::path scores = folder.path() / "Robin/scores.json";
    makeSpecialFile(snapshot, SpecialFile::pipe);
    makeSpecialFile(scores, SpecialFile::pipe);

    const PipeWatch watch({snapshot, scores});
    EXPECT_THROW(cloud.loadSnapshot("Robin", "save"), FileError);
    EXPECT_EQ(cloud.bestScore("Robin", "board"), std::nullopt);
    cloud.submitScore("Robin", "board", 3, "tag");
    EXPECT_EQ(cloud.bestScore("Robin", "board"), 3);
    EXPECT_FALSE(watch.hadToOpen()) << "the game waited for a writer";
}

} // namespace
} // namespace qm

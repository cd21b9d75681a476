#include "online_test.hpp"

namespace qm {
namespace {

using Accounts = OnlineTest;

TEST_F(Accounts, LaterLaunchesAskUntilAProfileIsRemembered) {
    play(toTitle);
    EXPECT_FALSE(shows("signInScreen"));

    play("kill\n until admob\n back");
    EXPECT_FALSE(shows("signInScreen"));
    play("kill\n until admob\n tap profile2\n expect CloudCheck1 true");

    play("kill\n until ganalytics\n wait 1000");
    EXPECT_EQ(text("RS_POP.txt"), "Signed in");
    play(toTitle + "tap setting_mc");
    EXPECT_TRUE(shows("switchAcc1"));
    EXPECT_FALSE(shows("gplayLogin"));
    EXPECT_FALSE(shows("RS_POP"));
}

TEST_F(Accounts, TheLeaderboardNeedsOneAndRanksTheBestScores) {
    saveFromElsewhere(4);
    play(toTitle + "tap Leadbtn\n tap loginBtn\n tap signInScreen.close_btn\n tap loginBtn\n tap profile3\n "
                   "tap Leadbtn");
    EXPECT_EQ(text("row1.name") + text("row1.score"), "Robin4");
    EXPECT_EQ(text("row2.name") + text("row2.score"), "Jay2");
    EXPECT_TRUE(shows("row2.own"));
    EXPECT_FALSE(shows("row3.medal"));

    play("back\n tap setting_mc\n tap switchAcc1");
    EXPECT_TRUE(shows("gplayLogin"));
    // Only the first connection restores, and a lower score leaves the best one standing.
    play("tap profile1\n wait 1000\n expect LearderValue 2");
    EXPECT_EQ(cloud.bestScore("Robin", setup.options.leaderboardId), 4);
}

TEST_F(Accounts, AnUnusableCloudFolderLeadsBackToTheSignIn) {
    cloudFiles.replace("file", "");
    setup.options.cloudDir /= "file";
    play(toTitle + signInAsRobin + "expect CloudCheck1 false\n" + askForTheCloud);
    EXPECT_TRUE(shows("signInScreen"));
    EXPECT_FALSE(shows("RT_POP"));
}

TEST_F(Accounts, AreNeverOfferedOnAHostWithoutServices) {
    setup.options.services = false;
    play(toTitle + "kill\n" + toTitle);
    EXPECT_FALSE(shows("Leadbtn") || shows("title_panel.btxt4"));
    play("tap setting_mc");
    for (const char* button : {"LoadcloudSave", "gplayLogin", "ctxt7", "switchAcc1", "ctxt7a"})
        EXPECT_FALSE(shows(button)) << button;
    EXPECT_TRUE(shows("LangBtn"));
    play("tap settingPanels.close_btn\n" + leaveALevel);
    EXPECT_TRUE(cloudFiles.list("").empty());
}

} // namespace
} // namespace qm

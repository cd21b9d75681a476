#include "shell_test.hpp"

namespace qm {
namespace {

using BackKey = ShellTest;
using Pause = ShellTest;
using InLevel = ShellTest;

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

TEST_F(BackKey, TogglesTheExitPanelWhoseYesEndsTheGame) {
    beginWithFirstLaunch();
    play("until Title \n back \n back");
    EXPECT_FALSE(shows("exit_panel"));
    play("back \n tap enter_inside \n back");
    EXPECT_TRUE(shows("ext_txt") && !shows("ext_txt1"));
    play("press exit_btn \n release");
    EXPECT_TRUE(device().ended());
}

TEST_F(BackKey, ThePauseMenusExitButtonOpensTheSamePanel) {
    play("enter 1 \n tap settings_btn \n tap exit_btn1");
    EXPECT_TRUE(shows("ext_txt1") && !shows("ext_txt"));
    play("back");
    EXPECT_FALSE(shows("exit_panel"));
    play("tap exit_btn1 \n tap exit_btn");
    EXPECT_EQ(screen(), "gameselection");
}

TEST_F(Pause, ThereIsOneLevelClockHoweverOftenItIsPaused) {
    const auto seconds = [&] { return session().driver().lookUp("timeCount").asInt(); };
    play("enter 1 \n wait 2000 \n background \n foreground \n background \n foreground");
    const int before = seconds();
    play("wait 5000");
    EXPECT_EQ(seconds(), before);
    EXPECT_THAT(soundsOf("press continu \n release \n wait 10500"), ElementsAre("clicknew1", "soundBg"));
    EXPECT_EQ(seconds(), before + 10);
}

TEST_F(Pause, ThereIsOneTuneWhenALevelIsLeftUnderThePopup) {
    play("enter 1 \n background \n foreground \n back");
    EXPECT_THAT(soundsOf("tap exit_btn \n tap continu"), Contains("Mainsound").Times(1));
    EXPECT_THAT(soundsOf("background \n foreground \n tap continu"), Contains("Mainsound").Times(1));
}

TEST_F(InLevel, ItsSwitchesHoldAtOnceAndOutliveIt) {
    play("enter 1 \n tap settings_btn \n tap btnMute \n tap btnMute1");
    EXPECT_THAT(soundsOf("back \n tap exit_btn \n kill \n until Title \n tap start_mc"), IsEmpty());
}

TEST_F(InLevel, TheWalkthroughOpensOnlyAfterAYes) {
    play("enter 1");
    EXPECT_THAT(linksOf("tap walkthroughmc \n tap No_btn \n tap walkthroughmc \n back \n back"), IsEmpty());
    EXPECT_FALSE(shows("ConfirmMc"));
    EXPECT_THAT(linksOf("tap walkthroughmc \n tap yes_btn"), ElementsAre(EndsWith("level01.html")));
}

} // namespace
} // namespace qm

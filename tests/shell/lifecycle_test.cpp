#include "game.hpp"

namespace qm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

TEST(BackKey, TogglesTheExitPanelWhoseYesEndsTheGame) {
    Game game;
    game.play("until Title \n back \n back");
    EXPECT_FALSE(game.shows("exit_panel"));
    game.play("back \n tap enter_inside \n back");
    EXPECT_TRUE(game.shows("ext_txt") && !game.shows("ext_txt1"));
    game.play("press exit_btn \n release");
    EXPECT_TRUE(game.device().ended());
}

TEST(BackKey, ThePauseMenusExitButtonOpensTheSamePanel) {
    Game game(1);
    game.play("enter 1 \n tap settings_btn \n tap exit_btn1");
    EXPECT_TRUE(game.shows("ext_txt1") && !game.shows("ext_txt"));
    game.play("back");
    EXPECT_FALSE(game.shows("exit_panel"));
    game.play("tap exit_btn1 \n tap exit_btn");
    EXPECT_EQ(game.screen(), "gameselection");
}

TEST(Pause, ThereIsOneLevelClockHoweverOftenItIsPaused) {
    Game game(1);
    const auto seconds = [&] { return game.driver().lookUp("timeCount").asInt(); };
    game.play("enter 1 \n wait 2000 \n background \n foreground \n background \n foreground");
    const int before = seconds();
    game.play("wait 5000");
    EXPECT_EQ(seconds(), before);
    EXPECT_THAT(game.soundsOf("press continu \n release \n wait 10500"), ElementsAre("clicknew1", "soundBg"));
    EXPECT_EQ(seconds(), before + 10);
}

TEST(Pause, ThereIsOneTuneWhenALevelIsLeftUnderThePopup) {
    Game game(1);
    game.play("enter 1 \n background \n foreground \n back");
    EXPECT_THAT(game.soundsOf("tap exit_btn \n tap continu"), Contains("Mainsound").Times(1));
    EXPECT_THAT(game.soundsOf("background \n foreground \n tap continu"), Contains("Mainsound").Times(1));
}

TEST(RunningLevel, ItsSwitchesHoldAtOnceAndOutliveIt) {
    Game game(1);
    game.play("enter 1 \n tap settings_btn \n tap btnMute \n tap btnMute1");
    EXPECT_THAT(game.soundsOf("back \n tap exit_btn \n kill \n until Title \n tap start_mc"), IsEmpty());
}

TEST(RunningLevel, TheWalkthroughOpensOnlyAfterAYes) {
    Game game(1);
    game.play("enter 1");
    EXPECT_THAT(game.linksOf("tap walkthroughmc \n tap No_btn \n tap walkthroughmc \n back \n back"),
                IsEmpty());
    EXPECT_FALSE(game.shows("ConfirmMc"));
    EXPECT_THAT(game.linksOf("tap walkthroughmc \n tap yes_btn"), ElementsAre(EndsWith("level01.html")));
}

} // namespace
} // namespace qm

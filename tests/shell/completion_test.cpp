#include "game.hpp"

#include <fstream>
#include <sstream>

namespace qm {
namespace {

using testing::Contains;
using testing::Not;

std::string solveLevel1() {
    std::stringstream route;
    route << std::ifstream(ROUTES "/level01.route").rdbuf() << "\nfinish";
    return route.str();
}

TEST(Completion, IsOnDiskAtOnceAndAReplayChangesOnlyItsStars) {
    Game game;
    EXPECT_THAT(game.soundsOf("enter 1 \n" + solveLevel1()), Contains("congsound"));
    EXPECT_EQ(game.clip("txtCoins").text(), "10");
    const std::string firstCompletion = R"(
        expect completed {"Game1":true}
        expect arrWaitingRemove [1,2]
        expect SstarCount 3
        expect LearderValue 1
        expect data.finshlevel 1
        expect Arr_achieveFin [1]
        expect foodcount 4
    )";
    game.play("kill \n until Title \n tap start_mc" + firstCompletion);
    EXPECT_EQ(game.clip("a1").frame(), 4);
    EXPECT_EQ(game.clip("a1.f").frame(), 2);
    EXPECT_FALSE(game.shows("way2"));
    EXPECT_TRUE(game.shows("way3"));

    game.play("enter 1 \n wait 301000 \n" + solveLevel1() + firstCompletion + "expect StarArray.1 3");
}

TEST(Completion, ASkipUnlocksTheNextLevelWithoutStarsOrJingle) {
    Game game(1);
    game.play("enter 1 \n tap settings_btn \n tap Levelskip");
    EXPECT_THAT(game.soundsOf("tap btnConfirm \n finish"), Not(Contains("congsound")));
    game.play(R"(expect completed.Game1 true
                 expect StarArray.1 0
                 expect lskipvar false
                 tap ok_btn
                 tap next_btn
                 expect ssst 2)");
    EXPECT_EQ(game.screen(), "game page");

    game.play("kill \n until Title \n tap start_mc");
    EXPECT_EQ(game.clip("a2.f").frame(), 2);
    EXPECT_EQ(game.clip("a1.f").frame(), 1);
}

} // namespace
} // namespace qm

#include "shell_test.hpp"

#include <fstream>
#include <sstream>

namespace qm {
namespace {

using Completion = ShellTest;

using testing::Contains;
using testing::Not;

std::string solveLevel1() {
    std::stringstream route;
    route << std::ifstream(ROUTES "/level01.route").rdbuf() << "\nfinish";
    return route.str();
}

TEST_F(Completion, IsOnDiskAtOnceAndAReplayChangesOnlyItsStars) {
    beginWithFirstLaunch();
    EXPECT_THAT(soundsOf("enter 1 \n" + solveLevel1()), Contains("congsound"));
    EXPECT_EQ(clip("txtCoins").text(), "10");
    const std::string firstCompletion = R"(
        expect completed {"Game1":true}
        expect arrWaitingRemove [1,2]
        expect SstarCount 3
        expect LearderValue 1
        expect data.finshlevel 1
        expect Arr_achieveFin [1]
        expect foodcount 4
    )";
    play("kill \n until Title \n tap start_mc" + firstCompletion);
    EXPECT_EQ(clip("a1").frame(), 4);
    EXPECT_EQ(clip("a1.f").frame(), 2);
    EXPECT_FALSE(shows("way2"));
    EXPECT_TRUE(shows("way3"));

    play("enter 1 \n wait 301000 \n" + solveLevel1() + firstCompletion + "expect StarArray.1 3");
}

TEST_F(Completion, ASkipUnlocksTheNextLevelWithoutStarsOrJingle) {
    play("enter 1 \n tap settings_btn \n tap Levelskip");
    EXPECT_THAT(soundsOf("tap btnConfirm \n finish"), Not(Contains("congsound")));
    play(R"(expect completed.Game1 true
                 expect StarArray.1 0
                 expect lskipvar false
                 tap ok_btn
                 tap next_btn
                 expect ssst 2)");
    EXPECT_EQ(screen(), "game page");

    play("kill \n until Title \n tap start_mc");
    EXPECT_EQ(clip("a2.f").frame(), 2);
    EXPECT_EQ(clip("a1.f").frame(), 1);
}

} // namespace
} // namespace qm

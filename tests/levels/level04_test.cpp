#include "level_test.hpp"

namespace qm {
namespace {

class Level04 : public LevelTest {
protected:
    Level04() : LevelTest(4) {}

    /// Plays the route up to the stage of this name, and gives that stage.
    drive::RouteStage playUpTo(const std::string& name) {
        drive::Route before = route;
        before.stages.resize(stageIndex(name));
        play("enter 4");
        drive::takeUp(session(), before);
        return route.stages[stageIndex(name)];
    }
    std::string dialled() { return text("t1") + text("t2") + text("t3") + text("t4"); }
};

TEST_F(Level04, TheDialIsDeadBeforeItsClue) {
    play("enter 4\n view zoom5\n tap mc5\n tap i4\n tap i7\n tap i2\n tap i9\n tap lock1\n expect puzzle5 1");
    EXPECT_EQ(dialled(), "");
    play("view main1\n tap zoom5");
    EXPECT_EQ(text("Mtxt.txt"), "I need to find the clue first.");
}

TEST_F(Level04, TheDialTakesFourDigitsAndAWrongCodeClearsItSilently) {
    playUpTo("puzzle5 2");
    play("tap i4\n tap i7\n tap i2\n tap lock1");
    EXPECT_EQ(dialled(), "");
    play("tap i4\n tap i2\n tap i7\n tap i9\n tap i0");
    EXPECT_EQ(dialled(), "4279");
    play("tap lock1\n expect puzzle5 1");
    EXPECT_EQ(dialled(), "");
    EXPECT_FALSE(shows("Mtxt.txt"));
}

TEST_F(Level04, TheCrateAndTheSunkenRingSayWhatIsWrong) {
    playUpTo("puzzle6 1");
    play("view main3\n tap zmc9");
    EXPECT_EQ(text("Mtxt.txt"), "The ring lies far below. The crane needs a hook on a line.");
    play("view main2\n tap zoom7");
    EXPECT_EQ(text("Mtxt.txt"), "I need something for this.");
}

TEST_F(Level04, OnlyATileBesideTheGapSlides) {
    play("enter 4\n view zoom2\n tap mc2\n tap q3\n tap q1");
    EXPECT_EQ(frame("q1"), 9);
    play("tap q9");
    EXPECT_EQ(frame("q1"), 1);
    EXPECT_EQ(frame("q9"), 9);
    play("tap resetbtn");
    EXPECT_EQ(frame("q9"), 1);
}

TEST_F(Level04, NothingGetsBetweenTheSolvingSlideAndItsReward) {
    const drive::Words moves = playUpTo("puzzle8 3").actions;
    play("view zoom42");
    for (std::size_t move = 0; move + 1 < moves.size(); ++move)
        play(moves[move]);
    const std::string pressReset = "press " + pointOf("resetbtn");

    play("press q9\n release");
    for (int tenths = 0; tenths < 12; ++tenths)
        play("wait 100\n" + pressReset + "\n release\n press 570 664\n release");
    play("settle\n expect puzzle8 3");
    EXPECT_EQ(view(), "zoom2");
}

TEST_F(Level04, ThePikeSwapsWithinARowAndLightsItsFinishedColumns) {
    playUpTo("puzzle2 3");
    play("tap q6\n tap q7\n tap q1\n tap q7\n tap q1\n tap q3");
    EXPECT_EQ(frame("q1"), 5);
    EXPECT_EQ(frame("q7"), 12);

    play("tap q3\n tap q4");
    EXPECT_FALSE(shows("puz41.a3"));
    play("tap q9\n tap q10");
    EXPECT_TRUE(shows("puz41.a3"));
    play("tap resetbtn");
    EXPECT_FALSE(shows("puz41.a3"));
}

TEST_F(Level04, EachPuzzleHasFreeRulesAPaidPictureAndASkipOfItsOwn) {
    const std::string helpAndSkip = "tap hintbtn\n tap but\n tap skippanels.Bg_hint\n tap but\n"
                                    "tap skipbtn\n tap btn1\n";
    play("enter 4\n view zoom2\n tap mc2\n" + helpAndSkip + "expect totalCoins 94\n expect puzzle8 3");
    playUpTo("puzzle2 3");
    play(helpAndSkip + "expect totalCoins 88\n tap mc8.pt\n expect puzzle2 4");
}

TEST_F(Level04, TheSkipQuestionShowsItsPriceAndBlocksTheBoard) {
    play("enter 4\n view zoom2\n tap mc2\n tap skipbtn");
    EXPECT_EQ(play("frame puzzleSkip1")["label"], Value("charged"));
    EXPECT_EQ(text("puzzleSkip1.mc.txt"), "5");
    EXPECT_EQ(text("puzzleSkip1.balance"), "100");
    play("tap " + pointOf("q8") + "\n tap btn2\n expect totalCoins 100");
    EXPECT_EQ(frame("q1"), 9);
}

TEST_F(Level04, ASkipThatWasBoughtIsFreeInTheNextGame) {
    play("enter 4\n view zoom2\n tap mc2\n tap skipbtn\n tap btn1");
    finishAndRelaunch();
    play("enter 4\n view zoom2\n tap mc2");
    play("tap skipbtn\n expect puzzle8 3\n expect totalCoins " + std::to_string(totalCoins()));
}

TEST_F(Level04, TheShedsHintLeadsBackToARingThatWasLeftOnTheQuayByWayOfTheTubesPlace) {
    playUpTo("puzzle9 2");
    play("view main2");
    EXPECT_EQ(followTheHint(), "zoom10");
    EXPECT_EQ(followTheHint(), "zoom9");
}

TEST_F(Level04, AnEndTextThatWasJustReadStillCompletesTheLevel) {
    playUpTo("puzzle11 1");
    play("view main1\n drag 12 duck\n until zoom45\n press endtext.skipbtn\n release\n background\n kill");
    play("enter 4\n until cong\n expect completed.Game4 true");
}

} // namespace
} // namespace qm

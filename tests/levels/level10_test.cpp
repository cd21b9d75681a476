#include "level_test.hpp"
#include "levels/level10/carriage.hpp"
#include "levels/level10/dials.hpp"
#include "levels/level10/door_levers.hpp"

namespace qm {
namespace {

TEST(Carriage, PiecesPassOnlyStraightToAnEmptyHolderAndTheRailHasEnds) {
    level10::Carriage carriage;
    EXPECT_FALSE(carriage.lift(1)) << "left of the carriage";
    EXPECT_FALSE(carriage.lift(5)) << "right of it";
    EXPECT_FALSE(carriage.lift(3)) << "nothing there";
    EXPECT_TRUE(carriage.lift(2));

    EXPECT_TRUE(carriage.travel(-1));
    EXPECT_FALSE(carriage.travel(-1));
    EXPECT_FALSE(carriage.lift(1)) << "the holder above is taken";
    EXPECT_FALSE(carriage.lower(1)) << "the holder below is taken";

    EXPECT_TRUE(carriage.travel(1) && carriage.travel(1));
    EXPECT_FALSE(carriage.travel(1));
    EXPECT_TRUE(carriage.lower(1));
    EXPECT_EQ(carriage.bench, (std::array{1, 4, 2, 4, 3}));
}

TEST(DoorLevers, ALeverIsPulledOnlyWithItsWayClearAndStaysPulledWhenPinsComeBack) {
    SwapPuzzle pins = level10::doorPins();
    level10::DoorLevers levers;
    const auto move = [&](std::initializer_list<std::pair<int, int>> moves) {
        for (const auto& [from, to] : moves)
            pins.swap(from, to);
    };
    EXPECT_FALSE(levers.pull(2, pins) || levers.isFree(2, pins));
    move({{11, 12}, {21, 20}, {20, 19}});
    EXPECT_TRUE(levers.isFree(2, pins) && !levers.isPulled(2));
    EXPECT_TRUE(levers.pull(2, pins));

    move({{2, 3}, {7, 8}, {8, 9}});
    EXPECT_TRUE(levers.pull(1, pins));
    move({{5, 4}, {12, 11}, {11, 10}, {18, 17}});
    EXPECT_FALSE(level10::canPull(2, pins)) << "a pin is back in its way";
    EXPECT_TRUE(levers.isPulled(2) && levers.isFree(2, pins));
    EXPECT_FALSE(levers.solved());
    EXPECT_TRUE(levers.pull(3, pins));
    EXPECT_TRUE(levers.solved());
}

TEST(Dials, EachGoesRoundItsStopsAndAllMustStandAtTheirTargets) {
    level10::Dials dials({3, 2}, 4);
    std::vector<int> positions;
    for (int turn = 0; turn < 5; ++turn) {
        dials.turn(1);
        positions.push_back(dials.position(1));
    }
    EXPECT_EQ(positions, (std::vector{2, 3, 4, 1, 2}));
    dials.turn(1);
    EXPECT_TRUE(dials.isAtTarget(1));
    EXPECT_FALSE(dials.isAtTarget(2) || dials.solved());
    dials.turn(2);
    EXPECT_TRUE(dials.solved());
}

class Level10 : public LevelTest {
protected:
    Level10() : LevelTest(10) {}
};

TEST_F(Level10, TheObjectivesDoNotEndAnUnplayedLevel) {
    play("enter 10\n tap levelobj");
    EXPECT_EQ(view(), "zoom45");
    EXPECT_FALSE(shows("endtext"));
    play("background\n kill\n enter 10");
    EXPECT_FALSE(shows("endtext"));
    play("tap downbtn1");
    EXPECT_EQ(view(), "main1");
}

TEST_F(Level10, AGameLeftJustAfterTheEndTextResumesAtItsCompletion) {
    playBefore("puzzle14 6");
    play("tap mc14.pt\n expect pcount 95\n press endtext.skipbtn\n release\n expect puzzlesolved2 true");
    play("background\n kill\n enter 10\n until cong\n expect completed.Game10 true");
}

TEST_F(Level10, TheLockerWantsBothCluesAndSeesOneReadInFrontOfIt) {
    playBefore("ipuzzle4 1");
    play("view zoom6");
    EXPECT_EQ(text("Mtxt.txt"), "I need to find the clue first.");
    play("lock mc6 8 4 1 7\n expect puzzle6 0");
    play("open 5\n tap imc4\n tap closeBtn\n expect puzzle5A 1\n lock mc6 8 4 1 7\n expect puzzle6 1");
}

TEST_F(Level10, NothingElectricAnswersBeforeThePowerIsBack) {
    playBefore("puzzle8 1");
    play("view zoom12\n tap mc12\n expect puzzle12 0");
    EXPECT_EQ(text("Mtxt.txt"), "There is no power.");
    EXPECT_EQ(play("frame Mtxt.face")["label"].asText(), "puzzled");
    play("view zoom13\n tap mc13\n expect puzzle13 0");
    EXPECT_EQ(text("Mtxt.txt"), "It is switched off at the wall.");
    play("view zoom14\n tap mc14\n expect puzzle14 0");
}

TEST_F(Level10, WrenIsGladToSayThatThePowerIsBack) {
    playBefore("puzzle9 3");
    play("tap a1\n tap a1\n tap a2\n tap a2\n tap a2\n tap a2\n tap a3\n tap a4\n tap a4\n press a4\n "
         "release\n until main2");
    EXPECT_EQ(text("Mtxt.txt"), "The power is back!");
    EXPECT_EQ(play("frame Mtxt.face")["label"].asText(), "glad");
}

TEST_F(Level10, ADialsLampIsLitOnlyAtItsTargetAndTheDialGoesRound) {
    playBefore("puzzle9 3");
    for (const int lamp : {2, 1, 1, 1, 1, 1, 2}) {
        play("tap a3");
        EXPECT_EQ(frame("b3"), lamp);
    }
}

TEST_F(Level10, PinsStayInTheirSlotsAndPulledLeversOutlastAReset) {
    playBefore("puzzle7 6");
    play("tap r2");
    EXPECT_EQ(frame("r2"), 1) << "pins are in its way";
    play("tap q7\n tap q6\n tap q7\n tap q9\n tap q8\n tap q7\n tap q7");
    EXPECT_EQ(frame("q7"), 1) << "not into the next slot, not over a cell, not with the gap first";

    play("tap q11\n tap q12\n tap q21\n tap q20\n tap q20\n tap q19\n tap r2\n tap resetbtn");
    EXPECT_EQ(frame("q11"), 1);
    EXPECT_EQ(play("frame r2")["label"].asText(), "a2");
}

TEST_F(Level10, ABoltIsPulledByItsArrowToo) {
    playBefore("puzzle7 6");
    play("tap q11\n tap q12\n tap q21\n tap q20\n tap q20\n tap q19\n tap 860 376");
    EXPECT_EQ(play("frame r2")["label"].asText(), "a2");
}

TEST_F(Level10, TheRingsAreResetAndTheirRulesAreFreeButNotTheirSolution) {
    playBefore("puzzle14 5");
    play("tap n1\n tap n5");
    EXPECT_EQ((std::array{frame("q1"), frame("q2"), frame("q8")}), (std::array{4, 4, 1}));
    play("tap resetbtn");
    EXPECT_EQ(frame("q8"), 4);

    const int coins = totalCoins();
    play("tap hintbtn\n tap but\n expect totalCoins " + std::to_string(coins));
    play("tap skippanels.Bg_hint\n tap but\n tap skippanels.Bg_hint\n tap but");
    play("expect totalCoins " + std::to_string(coins - 1));
    play("tap skipbtn\n tap btn1\n expect puzzle42 1\n expect totalCoins " + std::to_string(coins - 11));
}

TEST_F(Level10, SkippingTheLeversOpensTheDoorAndIsPaidForOnce) {
    playBefore("puzzle7 6");
    const std::string paid = std::to_string(totalCoins() - 10);
    play("tap skipbtn\n tap btn1\n expect puzzle7 6\n expect totalCoins " + paid);

    play("tap settings_btn\n tap level_btn\n tap a10\n until start\n settle\n tap btnPlay\n tap "
         "sharedPopup.btnPlay");
    playBefore("puzzle7 6");
    play("tap skipbtn\n expect puzzle7 6\n expect totalCoins " + paid);
}

} // namespace
} // namespace qm

#include "level_test.hpp"

#include <cmath>

namespace qm {
namespace {

class Level11 : public LevelTest {
protected:
    Level11() : LevelTest(11) {}
};

TEST_F(Level11, NothingOpensBeforeItsTime) {
    play("enter 11\n view zoom4\n press mc4\n release\n wait 1000");
    EXPECT_EQ(text("Mtxt.txt"), "I need to find the clue first.");
    play("lock mc4 6 9 7 5\n expect puzzle4 1");
    play("view zoom7\n tap mc7\n expect puzzle7 0");
    play("view main1\n tap main3A");
    EXPECT_EQ(text("Mtxt.txt"), "Too high to reach without a ladder.");
    play("tap levelobj\n expect puzzle45 1");
    EXPECT_EQ(view(), "main1");
}

TEST_F(Level11, AHintAboutAnotherItemWaitsUntilTheInnerViewIsClosed) {
    playBefore("ipuzzle3 1");
    play("view main1\n open 5\n drag 3 imc3\n tap imc3.pt\n view zoom6\n drag 18 mc6\n drag 7 mc6\n tap "
         "mc6.pt");
    play("view main1\n drag 8 lad\n view main3\n tap midtext.skipbtn\n view zoom8\n tap mc8");
    play("open 11\n tap imc5\n tap imc5.pt\n view zoom10\n drag 20 mc10\n tap mc10.pt");

    // The trowel is not made yet.
    play("open 13\n tap Bg_hint\n expect totalCoins 100");
    EXPECT_TRUE(shows("DownHintpath_mc"));
    play("tap closeBtn\n expect totalCoins 99");
    EXPECT_TRUE(shows("InvenHintpath_mc"));
    play("tap 100 300");
    EXPECT_FALSE(shows("InvenHintpath_mc"));
}

// The route lays it from the second column.
TEST_F(Level11, TheCableMayAlsoBeLaidFromTheFirstColumn) {
    const std::pair<int, int> swaps[] = {{10, 11}, {6, 12},  {21, 22}, {3, 9},   {15, 21}, {9, 15}, {13, 14},
                                         {14, 15}, {16, 17}, {15, 16}, {1, 2},   {5, 6},   {4, 5},  {3, 4},
                                         {2, 3},   {22, 23}, {3, 9},   {9, 10},  {8, 9},   {7, 8},  {8, 9},
                                         {11, 12}, {10, 11}, {9, 10},  {11, 12}, {10, 16}, {16, 22}};
    playBefore("puzzle13 4");
    play("tap q2\n tap q1\n tap resetbtn");
    for (const auto& [first, second] : swaps)
        play("tap q" + std::to_string(first) + "\n tap q" + std::to_string(second));
    play("expect puzzle13 4\n expect puzzle41 1");
}

TEST_F(Level11, LightsCrossOnlyBetweenEqualNumbersAndAResetLeavesTheWheelsTurned) {
    constexpr int lit = 1;
    playBefore("puzzle14 5");
    play("tap n3\n tap n1\n tap n3");
    EXPECT_EQ(frame("a1.q1"), lit);
    EXPECT_NE(frame("a2.q1"), lit);
    EXPECT_NE(frame("a1.q2"), lit);

    play("tap resetbtn\n tap n2\n tap n3");
    EXPECT_NE(frame("a1.q1"), lit);
    EXPECT_EQ(frame("a1.q2"), lit);
}

TEST_F(Level11, OnlyTheTurntableJoinsTheTracksAndAResetTurnsItBack) {
    constexpr int empty = 5;
    playBefore("puzzle15 3");
    play("view zoom43\n tap puz43.i8\n tap puz43.i7\n tap puz43.i7\n tap puz43.i6");
    EXPECT_EQ(frame("puz43.i6"), empty);
    play("tap rotmc\n tap rot.mc");
    EXPECT_EQ(frame("rot.mc"), 1);

    play("tap resetbtn");
    EXPECT_EQ(frame("rot.mc"), empty);
    play("tap rotmc\n tap rotmc\n tap rot.mc");
    EXPECT_EQ(frame("rot.mc"), 4);
}

TEST_F(Level11, TheTokenOnTheTurntableStaysUprightWhileTheTableTurns) {
    playBefore("puzzle15 3");
    play("view zoom43\n tap rotmc\n tap rotmc\n tap rot.mc");
    const Clip root = device().stage().root();
    const auto turnOfToken = [&] {
        const double turn =
            drive::findVisible(root, "rot").rotation() + drive::findVisible(root, "rot.mc").rotation();
        return std::remainder(turn, 360.0);
    };
    play("press rotmc\n release\n wait 250");
    EXPECT_NE(std::remainder(drive::findVisible(root, "rot").rotation(), 90.0), 0); // in mid-turn
    EXPECT_NEAR(turnOfToken(), 0, 0.01);
    play("settle\n tap rotmc");
    EXPECT_NEAR(turnOfToken(), 0, 0.01);
    play("tap resetbtn");
    EXPECT_EQ(drive::findVisible(root, "rot.mc").rotation(), 0);
}

TEST_F(Level11, NoTapIsTakenFromTheSolvingMoveUntilTheReturn) {
    playBefore("puzzle14 5");
    for (int slot = 1; slot < 8; ++slot)
        play("tap n3\n tap n1\n tap n2");
    play("press n3\n release");
    for (int glances = 0; view() == "zoom42" && glances < 100; ++glances) {
        ASSERT_FALSE(state()["input"].asBool());
        play("press 376 326\n release\n wait 50");
    }
    EXPECT_EQ(view(), "main3");
    play("expect puzzle14 5\n expect puzzle42 1");
}

TEST_F(Level11, EachBoardHasFreeRulesAPaidHintAndASkipThatIsChargedOnce) {
    const char* const waysIn[] = {"view zoom13\n drag 21 mc13", "view zoom14\n tap mc14\n drag 23 mc14",
                                  "view zoom43"};
    playBefore("puzzle13 1");
    for (const char* wayIn : waysIn) {
        const int before = totalCoins();
        play(wayIn);
        play("tap hintbtn\n tap but\n tap skippanels.Bg_hint\n tap but\n tap skipbtn");
        EXPECT_EQ(text("mcSkipPuzzle.mc.txt"), "10");
        EXPECT_EQ(text("mcSkipPuzzle.balance"), std::to_string(before - 1));
        play("tap btnClose\n tap skipbtn\n tap btnConfirm");
        EXPECT_EQ(totalCoins(), before - 11);
        EXPECT_EQ(view(), "main3");
    }
    play(route.finish + "\n kill");

    playBefore("puzzle13 1");
    const int before = totalCoins();
    for (const char* wayIn : waysIn)
        play(std::string(wayIn) + "\n tap skipbtn");
    play("expect puzzle15 3");
    EXPECT_EQ(totalCoins(), before);
}

TEST_F(Level11, LeavingJustAfterTheEndTextStillEndsTheLevel) {
    play(route.enter() + "\n" + route.script());
    play("tap zoom45\n press endtext.skipbtn\n release\n expect puzzlesolved2 true\n background\n kill");
    play("enter 11\n until cong\n expect completed.Game11 true");
}

} // namespace
} // namespace qm

#include "level_test.hpp"
#include "levels/level06/ticket_machine.hpp"

namespace qm {
namespace {

TEST(TicketMachine, ALampIsLitOnlyWhileBothItsSocketsHoldTheirTokens) {
    SwapPuzzle tokens = level06::machineTokens();
    const auto litLamps = [&] {
        std::vector<int> lit;
        for (int lamp = 1; lamp <= level06::lampCount; ++lamp)
            if (level06::isLampLit(lamp, tokens))
                lit.push_back(lamp);
        return lit;
    };
    EXPECT_EQ(litLamps(), std::vector<int>{});
    tokens.swap(12, 1); // token 6 into its socket
    tokens.swap(9, 3);  // token 3 into its socket
    EXPECT_EQ(litLamps(), std::vector{2}) << "wired to sockets 1 and 3";
    tokens.swap(1, 2);
    EXPECT_EQ(litLamps(), std::vector<int>{}) << "token 6 in the wrong socket";

    for (const auto& [from, to] : {std::pair{2, 1}, {8, 5}, {7, 4}, {11, 2}, {10, 6}})
        tokens.swap(from, to);
    EXPECT_EQ(litLamps(), (std::vector{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(tokens.solved());
}

class Level06 : public LevelTest {
protected:
    Level06() : LevelTest(6) {}

    std::string typed() { return text("t1") + text("t2") + text("t3") + text("t4"); }
};

TEST_F(Level06, TheTapePlayerWaitsForEachClue) {
    play("enter 6\n view zoom1\n tap mc1\n view zoom4\n tap mc4");
    EXPECT_EQ(text("Mtxt.txt"), "I need to find the clue first.");
    play("lock mc4 4 2 6 3\n drag 1 mc4\n expect puzzle4 1\n holds 1");

    play("view zoom3\n view zoom4\n lock mc4 4 2 6 3\n drag 1 mc4\n tap mc4\n wait 3000");
    // Before the line map has been looked at, the panel answers each press with the clue it waits for.
    play("tap b7\n tap b2\n tap b9\n press b4\n release\n wait 100\n expect puzzle4 4");
    EXPECT_EQ(text("Mtxt.txt"), "I need to find the clue first.");

    play("view zoom2\n view zoom4\n tap b7\n tap b2");
    EXPECT_EQ(frame("loadmc"), 4);
    play("tap b10");
    EXPECT_EQ(frame("loadmc"), 1);
    EXPECT_EQ(frame("b7"), 1);
}

TEST_F(Level06, ANeighbourInACloseUpKeepsItsStateAndTakesNoTap) {
    play("enter 6\n view zoom5");
    const int hoodDown = frame("mc6");
    play("tap 150 568\n expect puzzle6 0\n view zoom6\n tap mc6\n view zoom5");
    EXPECT_GT(frame("mc6"), hoodDown);
}

TEST_F(Level06, ATokenGoesOnlyToAnEmptyPlaceAndLampsFollowEveryMove) {
    playBefore("puzzle5 5");
    play("tap q1\n tap q12\n tap q9\n tap q2"); // an empty place first, and a token onto a token
    EXPECT_EQ(frame("q1"), 7);
    EXPECT_EQ(frame("q2"), 7);
    EXPECT_EQ(frame("q12"), 6);

    play("tap q12\n tap q1\n tap q9\n tap q3");
    EXPECT_EQ(frame("puz41.a2"), 2);
    EXPECT_EQ(frame("puz41.a3"), 1);
    play("tap q1\n tap q2");
    EXPECT_EQ(frame("puz41.a2"), 1);
    play("tap resetbtn");
    EXPECT_EQ(frame("q12"), 6);
}

TEST_F(Level06, TheDialsCloseOnThemselvesAndDoNotTouch) {
    playBefore("puzzle8 4");
    play("tap q9\n tap q10\n tap q1\n tap q3");
    EXPECT_EQ(frame("q9"), 1);
    EXPECT_EQ(frame("q1"), 9);
    play("tap q1\n tap q9");
    EXPECT_EQ(frame("q1"), 1);
    play("tap resetbtn");
    EXPECT_EQ(frame("q1"), 9);
}

TEST_F(Level06, EachPuzzleHasFreeRulesAPaidPictureAndASkipThatIsBoughtOnce) {
    const std::string help = "tap hintbtn\n tap but\n tap skippanels.Bg_hint\n tap but\n";
    const std::string skip = "tap skipbtn\n tap btn1\n";
    playBefore("puzzle5 5");
    play(help + skip + "expect totalCoins 89\n tap mc5.pt\n view zoom6\n tap mc6\n drag 2 mc6");
    play("view zoom8\n tap mc8\n" + help + skip + "expect totalCoins 78\n expect puzzle42 1");

    finishAndRelaunch();
    playBefore("puzzle5 5");
    play("tap skipbtn\n expect puzzle5 5\n expect totalCoins " + std::to_string(totalCoins()));
}

TEST_F(Level06, AWrongOrShortWordIsWiped) {
    playBefore("puzzle8 6");
    play("tap i10\n tap i2\n tap i4\n tap lock1");
    EXPECT_EQ(typed(), "");
    play("tap i4\n tap i2\n tap i10\n tap i5\n tap i1");
    EXPECT_EQ(typed(), "SORE");
    play("tap lock1\n expect puzzle8 5");
    EXPECT_EQ(typed(), "");
}

TEST_F(Level06, ThePlatformsMechanismsWaitTheirTurn) {
    playBefore("puzzle7 1");
    play("view zoom10\n tap mc10\n tap q1");
    EXPECT_EQ(frame("q1"), 3);
    play("view zoom13");
    EXPECT_EQ(text("Mtxt.txt"), "There is no power.");
    play("view main2\n tap levelobj\n expect puzzle45 1");
    EXPECT_EQ(view(), "main2");
}

TEST_F(Level06, ATakenTicketIsNotOfferedAgainAfterAResume) {
    playBefore("puzzle6 1");
    play("background\n kill\n enter 6\n expect puzzle5 6\n holds 2");
    EXPECT_EQ(view(), "zoom5");
    EXPECT_FALSE(shows("mc5.pt"));
}

TEST_F(Level06, NoTapGetsInAfterTheWinningSlide) {
    playBefore("puzzle10 2");
    play("tap q1\n tap q6\n tap q5\n tap q4\n tap q3\n tap q1\n tap q6\n tap q5\n tap q3");
    play("press q4\n release\n wait 700\n press 570 664\n release\n settle\n expect puzzle10 2");
    EXPECT_EQ(view(), "zoom10");
}

TEST_F(Level06, TheCarriageOpensUndisturbedAndAResumeJustAfterTheEndTextCompletes) {
    playBefore("puzzle13 2");
    play("view zoom13\n press mcContainer.i1\n move 900 400\n move mc13\n release\n until main2");
    EXPECT_NE(refusal("press main1"), "");
    play(
        "until zoom45\n settle\n press endtext.skipbtn\n release\n background\n kill\n enter 6\n until cong");
    play("expect completed.Game6 true");
}

} // namespace
} // namespace qm

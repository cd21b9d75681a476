#include "level_test.hpp"
#include "levels/level08/harbour.hpp"

namespace qm::level08 {
namespace {

constexpr Cell up{0, -1}, right{1, 0}, down{0, 1}, left{-1, 0};

TEST(Harbour, ABlockIsStoppedByAWallOrByAnythingBeforeOneOfItsCells) {
    Harbour harbour({"22.", ".X."}, {{2, {1, 0}}});
    for (const Cell blocked : {up, left, down})
        EXPECT_FALSE(harbour.push(2, blocked));
    EXPECT_FALSE(harbour.push(10, down));
    EXPECT_FALSE(harbour.solved());

    EXPECT_TRUE(harbour.push(2, right));
    EXPECT_FALSE(harbour.push(2, right));
    EXPECT_TRUE(harbour.solved());
}

class Level08 : public LevelTest {
protected:
    Level08() : LevelTest(8) {}

    void openTheChest() { play("view zoom3\n view zoom4\n tap mc4\n lock mc4 2 4 5 3"); }
    void skipPuzzle() { play("tap skippanels.skipbtn\n tap btn1"); }
    void takeTheBattery() {
        play("tap mc11\n view zoom1\n drag 1 mc1\n tap mc1.mc\n view zoom2\n drag 2 mc2\n tap mc2.mc");
    }
    void reachTheHarbour() {
        play("enter 8");
        takeTheBattery();
        openTheChest();
        play("tap mc41\n tap mc42\n view main1\n tap zoom5");
        skipPuzzle();
        play("tap mc5.mc\n drag 3 mc5\n drag 4 mc5\n drag 6 mc5\n tap mc6.lock\n view zoom8\n drag 6 mc8");
    }
    /// A tap after which no time passes.
    void flick(const std::string& target) { play("press " + target + "\n release"); }
};

TEST_F(Level08, TheHookIsStillTheHookWithTheChestLeftOpen) {
    play("enter 8");
    openTheChest();
    play("view main1\n tap mc11\n holds 1\n tap doorhit");
    EXPECT_EQ(text("Mtxt.txt"), "It is locked.");
    EXPECT_FALSE(shows("main2"));
}

TEST_F(Level08, AMissTurnsEveryCardDownAndMeanwhileNoneTurnsUp) {
    play("enter 8\n tap zoom5\n tap s1\n tap puz41.a1\n tap s2\n tap s2");
    EXPECT_EQ(frame("lamp1"), 2);
    flick("s3");
    flick("s4");
    EXPECT_EQ(frame("s3"), 2);
    EXPECT_EQ(frame("s4"), 1);
    play("wait 600");
    EXPECT_EQ(frame("s1"), 1);
    EXPECT_EQ(frame("lamp1"), 1);

    // A reset ends the wait, which would otherwise take the next card with it.
    play("tap s5");
    flick("s6");
    flick("resetbtn");
    play("tap s7");
    EXPECT_EQ(frame("s5"), 1);
    EXPECT_EQ(frame("s7"), 2);
}

TEST_F(Level08, BlocksSlideUntilStoppedAndAResetDropsTheSelection) {
    reachTheHarbour();
    play("tap puz42.a3\n tap puz42.n2");
    EXPECT_EQ(clip("puz42.a3").position(), (Point{220, 110}));
    play("tap resetbtn\n tap puz42.n2");
    EXPECT_EQ(clip("puz42.a3").position(), (Point{0, 110}));

    play("tap hintbtn\n tap but\n expect totalCoins 90");
    play("tap skippanels.Bg_hint\n tap but\n tap skippanels.Bg_hint\n tap but\n expect totalCoins 89");
}

TEST_F(Level08, ItEndsDespiteSkipsAndAKillAfterTheEndTextAndReplaysAfresh) {
    reachTheHarbour();
    play("tap puz42.a3");
    skipPuzzle();
    play("expect totalCoins 80\n tap mc8.mc\n view zoom7\n drag 7 mc7\n tap mc7.mc\n view zoom9");
    play("drag 9 mc9\n drag 8 mc9\n lock mc9 3 5 7 9 6 4 8 2\n expect puzzle9 2");
    play("view zoom10\n view zoom9\n lock mc9 3 5 7 9 6 4 8 2\n tap next\n tap next\n tap next");
    flick("endtext.skipbtn");
    play(
        "expect puzzlesolved2 true\n background\n kill\n enter 8\n until cong\n expect completed.Game8 true");

    // In a replay the scan leads to the clue again, and a skip that was bought is free.
    play("enter 8\n tap playagnbtn1\n tap btnPlay\n tap starttext.skipbtn");
    takeTheBattery();
    play("view main1\n tap Bg_hint");
    EXPECT_TRUE(clip("zoom3").bounds().contains(clip("BGHintpath_mc").toStage({})));
    const int coins = std::stoi(text("walk._txt"));
    play("tap zoom5\n tap skippanels.skipbtn\n expect puzzle41 3\n expect totalCoins " +
         std::to_string(coins));
}

} // namespace
} // namespace qm::level08

#include "level_test.hpp"
#include "levels/level12/circuits.hpp"
#include "levels/level12/discs.hpp"
#include "levels/level12/tokens.hpp"

namespace qm::level12 {
namespace {

using Cells = std::vector<int>;

TEST(Level12Circuits, ALampIsLitOnlyWhileAllItsTilesFit) {
    Circuits circuits;
    for (const int tile : {9, 9, 10, 11})
        circuits.turn(tile);
    EXPECT_TRUE(circuits.isLit(3));
    EXPECT_FALSE(circuits.isLit(4) || circuits.solved());
    circuits.turn(10);
    EXPECT_FALSE(circuits.isLit(3));
}

TEST(Level12Tokens, ATokenNeedsItsWholeWayClearAndKnowsWhatStandsInIt) {
    const struct {
        Cells moved;
        int cell;
        Cells targets, blockers;
    } cases[] = {
        {{}, 10, {11, 12}, {}},     // along the bottom
        {{}, 7, {}, {10}},          // the way down is blocked
        {{}, 11, {}, {}},           // no token
        {{11}, 7, {}, {11}},        // the way along
        {{12}, 7, {8}, {12}},       // the way up
        {{12, 8}, 4, {}, {8, 12}},  // higher up the other shaft
        {{12, 9, 6}, 1, {2}, {12}}, // leftwards
        {{3, 4, 7}, 3, {2}, {10}},
    };
    for (const auto& [moved, cell, targets, blockers] : cases) {
        Tokens tokens;
        for (const int target : moved)
            tokens.moveTo(target);
        EXPECT_EQ(tokens.targets(cell), targets) << cell << " after " << testing::PrintToString(moved);
        EXPECT_EQ(tokens.blockers(cell), blockers) << cell << " after " << testing::PrintToString(moved);
    }
}

TEST(Level12Discs, TheFirstRingThroughBothTurnsAndCarriesMatchedPicturesAlong) {
    EXPECT_EQ(ringThrough(7, 8), (Ring{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(ringThrough(8, 1), (Ring{7, 1, 8}));

    Discs discs;
    EXPECT_FALSE(discs.match(1, 2));
    EXPECT_TRUE(discs.match(1, 12));
    EXPECT_TRUE(discs.match(12, 1));
    turn(ringThrough(1, 12), discs.faces);
    EXPECT_EQ(discs.faces, (Cells{4, 7, 6, 6, 5, 5, 3, 3, 2, 2, 7, 4}));
}

/// Plays as hastily as the level allows: it skips the boards, and enters codes from half-seen clues.
class Level12 : public LevelTest {
protected:
    Level12() : LevelTest(12) {}

    void skip() { play("tap skipbtn\n tap btn1"); }

    void reachTheCircuits() {
        play(
            "enter 12\n view zoom1\n tap obj2\n open 2\n tap imc1\n view zoom2\n tap mc2\n lock mc2 2 3 5 3\n"
            "tap obj3\n view main1\n tap door1\n view zoom3\n drag 3 mc3\n tap obj4\n"
            "view zoom4\n drag 4 mc4\n tap hit\n tap zoom41");
    }

    /// The first coin is left in the change machine.
    void mendTheOwl() {
        reachTheCircuits();
        skip();
        play("drag 1 mc4\n tap obj6\n view zoom5\n drag 6 mc5\n tap obj7\n view zoom6\n drag 7 mc6");
    }

    void reachTheTokens() {
        mendTheOwl();
        play("view zoom4\n tap obj5\n view zoom6\n drag 5 mc6\n tap obj8\n open 8\n view zoom7\n tap mc7\n"
             "lock mc7 3 7 2 5 4 6\n tap main3\n tap starttext2.skipbtn\n tap zoom42");
    }

    void openTheChest() {
        reachTheTokens();
        skip();
        play("tap obj9\n view zoom9\n drag 9 mc9\n view zoom10\n tap mc10\n lock mc10 2 10 10 7");
    }

    /// Finishes the level, and answers whether its panel offers a next level and the map a 13th.
    std::pair<bool, bool> endOfTheGame(const std::string& folder) {
        setup.options.addresses.levels = folder;
        play("enter 12");
        drive::takeUp(session(), route);
        play(route.finish + "\n tap ok_btn");
        const bool next = shows("next_btn");
        play("tap mcGameCong.Homebtn\n tap nxt");
        return {next, !shows("way13")};
    }

    void reachTheDiscs() {
        openTheChest();
        play("tap obj10\n view zoom11\n tap obj11\n view zoom12\n drag 4 mc12\n drag 10 mc12\n tap zoom43");
    }
};

TEST_F(Level12, AFreshGameHasTheCashAndNoShortCuts) {
    play("enter 12\n holds 1\n tap levelobj");
    EXPECT_EQ(view(), "zoom45") << "the goals, as in level 10";
    EXPECT_FALSE(shows("endtext"));
    play("tap downbtn1\n expect puzzle45 1\n expect completed.Game12 false");
    EXPECT_EQ(view(), "main1");
    EXPECT_FALSE(shows("main2"));
    play("tap door1\n tap main2");
    EXPECT_FALSE(shows("main3"));
}

TEST_F(Level12, TheCircuitsAreResetAndSkippedForTenCoins) {
    reachTheCircuits();
    play("tap q9\n tap q9\n tap q10\n tap q11");
    EXPECT_EQ(frame("puz41.a3"), 2);
    play("tap resetbtn");
    EXPECT_EQ(frame("puz41.a3"), 1);
    EXPECT_EQ(frame("q9"), 4);

    play("tap skipbtn");
    EXPECT_NE(refusal("tap downbtn"), "");
    play("press btn1\n release\n wait 100");
    EXPECT_EQ(view(), "zoom4") << "a skipped board shows no reward";
    play("settle\n expect totalCoins 90\n expect puzzle4 3\n holds 1 4");
}

TEST_F(Level12, ASelectedTokenIgnoresTheOthersUntilAnEmptyCellIsPressed) {
    reachTheTokens();
    play("tap a10\n tap a12\n tap a7\n tap a12");
    EXPECT_EQ(frame("n8"), 2);
    EXPECT_EQ(frame("n10"), 1);
    play("tap a2\n tap a8");
    EXPECT_EQ(frame("a7"), 3);
    play("tap resetbtn");
    EXPECT_EQ(frame("a10"), 4);
    EXPECT_EQ(frame("a12"), 6);
}

TEST_F(Level12, OnlyAMatchLeavesTheMarksOfTheDiscsLitAndTheyGoRoundWithItsPictures) {
    reachTheDiscs();
    play("tap n2\n tap n2\n tap n3\n tap n7\n tap n8");
    // The pair matched on places 2 and 3, and the inner ring carried it on to 3 and 4.
    EXPECT_EQ(frame("n4"), 12);
    EXPECT_EQ(frame("n2.s1"), 1);
    EXPECT_EQ(frame("n3.s1"), 2);
    EXPECT_EQ(frame("n4.s1"), 2);
    EXPECT_EQ(frame("n7.s1"), 1);
    play("tap resetbtn");
    EXPECT_EQ(frame("n4.s1"), 1);
    EXPECT_EQ(frame("n4"), 5);
}

TEST_F(Level12, HintsPassOverTheVanishedNotepadAndLeadToTheCoinLeftBehind) {
    mendTheOwl();
    play("expect ipuzzle1 1\n view zoom7\n tap mc7");
    followTheHint();
    EXPECT_EQ(view(), "zoom4");
}

TEST_F(Level12, HintsPassOverTheTelevisionOnceTheChestIsOpen) {
    openTheChest();
    play("expect puzzle9 1\n view zoom12\n drag 4 mc12");
    followTheHint();
    EXPECT_EQ(view(), "zoom10");
}

TEST_F(Level12, ASkipThatWasBoughtIsFreeInAReplay) {
    reachTheDiscs();
    skip();
    play("drag 11 mc12\n tap obj12");
    EXPECT_EQ(text("ProgressMc.Txt"), "100") << "the bar is full under the end text";
    EXPECT_EQ(frame("ProgressMc.lbar"), 100);
    play("finish\n tap ok_btn\n tap playagnbtn1");
    reachTheCircuits();
    const Value coins = state()["settings"].asRecord()["totalCoins"];
    play("tap skipbtn\n expect puzzle4 3\n expect totalCoins " + std::to_string(coins.asInt()));
}

TEST_F(Level12, TheEndComesThoughTheGameIsKilledAtEachOfItsPauses) {
    reachTheDiscs();
    skip();
    play("drag 11 mc12\n press obj12\n release");
    for (int tries = 0; tries < 50 && !refusal("expect puzzle12 5").empty(); ++tries)
        play("wait 50");
    play("expect labelname zoom12\n background\n kill\n enter 12");
    EXPECT_TRUE(shows("endtext"));
    play("press endtext.nxtbtn\n release\n background\n kill\n enter 12\n expect completed.Game12 true");
}

TEST_F(Level12, WithNoFolderForMoreLevelsItIsTheEndOfTheGame) {
    EXPECT_EQ(endOfTheGame(""), std::pair(false, false));
}

TEST_F(Level12, WithAFolderForMoreLevelsTheGameGoesOnTo13) {
    EXPECT_EQ(endOfTheGame("http://127.0.0.1:1/levels/"), std::pair(true, true));
}

} // namespace
} // namespace qm::level12

#include "level_test.hpp"
#include "levels/level07/path_puzzle.hpp"
#include "levels/level07/switch_puzzle.hpp"

#include <algorithm>

namespace qm::level07 {
namespace {

/// A board of shells with the arrows of `turns` laid from the source on, for as long as they stay on it.
SwapPuzzle laidOut(const std::vector<int>& turns) {
    const std::vector<std::vector<int>> cells{
        {2, 3, 4, 0, 0}, {5, 6, 7, 8, 0}, {9, 10, 11, 12, 0}, {13, 14, 15, 16, 0}, {0, 0, 0, 0, 0}};
    SwapPuzzle puzzle = pathPuzzle();
    std::fill(puzzle.pieces.begin() + 1, puzzle.pieces.end(), shellTile);
    int row = 0;
    int column = 0;
    for (const int turn : turns) {
        if (cells[row][column] == 0)
            break;
        puzzle.pieces[cells[row][column] - 1] = turn;
        ++(turn == downTile ? row : column);
    }
    return puzzle;
}

TEST(PathPuzzle, AcceptsTheNineteenUnbrokenChainsAndNoOtherOrderOfArrows) {
    std::vector<int> turns{downTile, downTile, downTile, rightTile, rightTile, rightTile, rightTile};
    int accepted = 0;
    do {
        accepted += waterway(laidOut(turns)).empty() ? 0 : 1;
    } while (std::ranges::next_permutation(turns).found);
    EXPECT_EQ(accepted, 19);

    SwapPuzzle nearest = laidOut({rightTile, downTile, rightTile, rightTile, downTile, downTile, rightTile});
    EXPECT_EQ(waterway(nearest), (std::vector{2, 3, 6, 7, 8, 12, 16}));
    nearest.swap(7, 4);
    EXPECT_TRUE(waterway(nearest).empty());
}

TEST(PathPuzzle, TheTopRowIsShifted) {
    const SwapPuzzle puzzle = pathPuzzle();
    EXPECT_TRUE(puzzle.canSwap(5, 2) && puzzle.canSwap(4, 7) && puzzle.canSwap(16, 12));
    EXPECT_FALSE(puzzle.canSwap(4, 8) || puzzle.canSwap(4, 5) || puzzle.canSwap(1, 5));
}

TEST(SwitchPuzzle, OnlyTheLampsFromTwoToSevenSolveIt) {
    for (unsigned pressed = 0; pressed < 1U << SwitchPuzzle::lamps; ++pressed) {
        SwitchPuzzle puzzle;
        for (int lamp = 1; lamp <= SwitchPuzzle::lamps; ++lamp)
            if ((pressed >> (lamp - 1) & 1U) != 0)
                puzzle.press(lamp);
        EXPECT_EQ(puzzle.solved(), pressed == 0b0111'1110) << pressed;
    }
}

class Level07 : public LevelTest {
protected:
    Level07() : LevelTest(7) {}

    /// Follows the route to the end of that stage.
    void playUntil(const std::string& stage) {
        drive::Route through = route;
        through.stages.resize(stageIndex(stage) + 1);
        play("enter 7");
        drive::takeUp(session(), through);
    }

    void leadHole(int from, std::initializer_list<int> cells) {
        for (const int cell : cells)
            play("tap q" + std::to_string(std::exchange(from, cell)) + "\n tap q" + std::to_string(cell));
    }

    bool glowsOn(std::string_view target) {
        const Clip root = device().stage().root();
        const Clip glow = drive::findVisible(root, "BGHintpath_mc");
        return glow && drive::findVisible(root, target).bounds().contains(glow.toStage({}));
    }
};

TEST_F(Level07, ATileMovesOnlyIntoAHoleThatWasPressedFirst) {
    playUntil("puzzle2 2");
    for (const char* refused : {"tap q7", "tap q4\n tap q8\n tap q7", "tap q4\n tap q13\n tap q9",
                                "tap q4\n tap resetbtn\n tap q7"}) {
        play(refused);
        EXPECT_TRUE(frame("q4") == hole && frame("q13") == hole) << refused;
    }
    play("tap q4\n tap q7");
    EXPECT_EQ(frame("q7"), hole);
    play("tap resetbtn");
    EXPECT_EQ(frame("q7"), shellTile);
}

TEST_F(Level07, TheWinIsSavedAndTheButtonsAreGoneBeforeTheWaterRuns) {
    playUntil("puzzle2 2");
    leadHole(4, {7, 11, 10, 14, 15, 16});
    leadHole(13, {14, 15, 11, 7, 6, 10, 9, 5, 2, 3, 6, 10});
    play("tap q16\n press q15\n release\n wait 800\n expect puzzle41 1");
    EXPECT_FALSE(shows("skipbtn"));

    play("wait 1700");
    EXPECT_GT(frame("q8.water"), 1);
    EXPECT_GT(frame("q16.water"), 1);
    play("settle\n expect puzzle2 3");
}

TEST_F(Level07, EachPuzzleSellsItsOwnHintAndSkipOnce) {
    playUntil("puzzle10 2");
    const int before = totalCoins();
    play("tap q1\n tap resetbtn\n tap hintbtn\n tap but");
    EXPECT_EQ(frame("q1"), 2);
    play("tap skippanels.Bg_hint\n tap but\n tap skippanels.Bg_hint\n tap but");
    play("tap skipbtn\n tap btn1\n expect puzzle10 3");
    EXPECT_EQ(totalCoins(), before - 11);

    play("kill\n enter 7\n tap settings_btn\n tap Levelskip\n tap btnConfirm\n tap ok_btn");
    play("tap playagnbtn1\n tap btnPlay\n tap starttext.skipbtn");
    play("view zoom1\n tap mc1\n view zoom2\n tap mc2\n drag 1 mc2");
    const int afresh = totalCoins();
    play("tap skippanels.Bg_hint\n tap but\n tap skipbtn\n tap btn1\n expect puzzle2 3");
    playUntil("puzzle10 2");
    play("tap skipbtn\n expect puzzle10 3");
    EXPECT_EQ(totalCoins(), afresh - 11);
}

TEST_F(Level07, TheRightDoorCodeAsksForTheClueUntilThePosterIsUnrolled) {
    playUntil("puzzle5 1");
    play("view zoom6\n wait 3000\n lock mc6 6 4 5 9\n expect puzzle6 1");
    EXPECT_EQ(text("Mtxt.txt"), "I need to find the clue first.");
    play("open 5\n tap imc4\n tap closeBtn\n lock mc6 6 4 5 9\n expect puzzle30 1");
    play("tap levelobj\n tap downbtn1\n tap main2\n expect labelname main2");
}

TEST_F(Level07, WithTheTelevisionOffEveryPressOnTheBoxButItsLockSaysToFindTheClue) {
    playUntil("puzzle6 2");
    play("view zoom9");
    const Rect box = clip("mc9").bounds();
    const std::string lid = std::to_string(int(box.centre().x)) + " " + std::to_string(int(box.y + 20));
    play("press " + lid + "\n release\n wait 100\n expect puzzle9 1");
    EXPECT_EQ(text("Mtxt.txt"), "I need to find the clue first.");

    play("wait 2000\n settle\n press mc9.n1\n release\n wait 100");
    EXPECT_FALSE(shows("Mtxt"));
    play("settle\n press " + lid + "\n release\n wait 100");
    EXPECT_TRUE(shows("Mtxt"));
}

TEST_F(Level07, NoHintLeadsToTheTelevisionOnceTheBoxIsOpen) {
    playUntil("puzzle6 2");
    play("view zoom9\n tap mc9\n lock mc9 5 3 2 4\n view zoom10\n tap mc10");
    for (const std::string view : {"zoom10", "zoom12", "main2"}) {
        play("view " + view + "\n tap Bg_hint");
        EXPECT_TRUE(glowsOn("zoom9")) << view;
    }
}

TEST_F(Level07, TheHintThatWaitsForTheBoxIsDroppedOnceTheBoxIsEmpty) {
    playUntil("puzzle2 4");
    const int before = totalCoins();
    play("view zoom3\n tap mc3\n open 3\n tap Bg_hint\n tap levelobj\n tap downbtn1");
    play("open 2\n tap imc1\n tap imc1.mc\n tap closeBtn");
    EXPECT_EQ(totalCoins(), before);
}

TEST_F(Level07, LeavingJustAfterTheEndTextStillCompletesTheLevel) {
    playUntil("puzzle12 1");
    play("press endtext.skipbtn\n release\n expect puzzlesolved2 true\n background\n kill\n enter 7");
    EXPECT_EQ(state()["view"], Value("cong"));
}

} // namespace
} // namespace qm::level07

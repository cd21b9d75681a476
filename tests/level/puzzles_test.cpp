#include "workshop_test.hpp"

namespace qm::workshop {
namespace {

TEST_F(Workshop, InputIsOffFromTheWinningMoveUntilThePuzzleHasHandedOn) {
    resumeIn("zoom2");
    tap("safe");
    ASSERT_EQ(root->label(), "zoom41");

    click("q1");
    click("q2");
    for (int frame = 0; frame < 600 && root->label() == "zoom41"; ++frame) {
        ASSERT_FALSE(inputIsOn());
        wait(5ms);
    }
    EXPECT_EQ(counter(safeSteps), 4);
    wait(1s);
    EXPECT_EQ(clip("safe").label(), "a3");
    EXPECT_TRUE(inputIsOn());
}

TEST_F(Workshop, APuzzleSolvedBeforeAnInterruptionHandsOnAtOnce) {
    for (const int reached : {2, 3, 4}) {
        resumeIn("zoom41", {{"puzzle3", reached}});
        EXPECT_EQ(root->label(), "zoom2");
        EXPECT_EQ(counter(safeSteps), 4);
    }
}

TEST_F(Workshop, ABoardRefusesFarSwapsAndIsResetWithItsSelection) {
    resumeIn("zoom41", {{"puzzle3", 1}});
    const auto layout = [this] {
        return std::vector{clip("q1").frame(), clip("q2").frame(), clip("q3").frame()};
    };
    for (const char* target : {"q1", "q3", "q2", "q3"})
        tap(target);
    EXPECT_THAT(layout(), ElementsAre(2, 3, 1));
    for (const char* target : {"q1", "resetbtn", "q2", "hintbtn"})
        tap(target);
    EXPECT_THAT(layout(), ElementsAre(2, 1, 3));
    EXPECT_EQ(clip("mcHintContainer.txt").text(), "hint_rules");
    EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(Workshop, APieceDraggedOntoAnotherPlaceSwapsAsTwoPressesWould) {
    resumeIn("zoom41", {{"puzzle3", 1}});
    const auto layout = [this] {
        return std::vector{clip("q1").frame(), clip("q2").frame(), clip("q3").frame()};
    };
    const auto dragOnto = [this](std::string_view from, std::string_view to) {
        press(from);
        stage.pointerMove(middleOf(to));
        release();
        wait(2s);
    };
    dragOnto("q2", "q3");
    EXPECT_THAT(layout(), ElementsAre(2, 3, 1));
    dragOnto("q1", "q3"); // out of reach: refused, and nothing stays chosen
    EXPECT_THAT(layout(), ElementsAre(2, 3, 1));
    // A press that completes a pair is not taken twice when the pointer is let go elsewhere.
    tap("q1");
    dragOnto("q2", "q3");
    EXPECT_THAT(layout(), ElementsAre(3, 2, 1));
}

TEST_F(Workshop, ThePuzzlesRulesStandInTheBandThatItAsksForUnderAVeilOverTheBoard) {
    const struct {
        std::optional<RulesBand> asked;
        const char* label;
        double top, bottom; ///< the band that holds the words, and the middle of the close button
    } cases[] = {
        {std::nullopt, "words", 450, 700},
        {RulesBand::low, "words", 450, 700},
        {RulesBand::high, "wordsHigh", 104, 350},
        {RulesBand::bottom, "wordsBottom", 534, 700},
    };
    for (const auto& band : cases) {
        level = definition();
        for (View& view : level.views)
            if (view.puzzle && band.asked)
                view.puzzle->rulesBand = *band.asked;
        resumeIn("zoom41", {{"puzzle3", 1}});
        tap("hintbtn");
        EXPECT_EQ(clip("mcHintContainer").label(), band.label);
        EXPECT_EQ(clip("mcHintContainer.txt").text(), "hint_rules");
        const Rect words = clip("mcHintContainer.txt").bounds();
        EXPECT_GE(words.y, band.top) << band.label;
        EXPECT_LE(words.bottom(), band.bottom) << band.label;
        const double button = middleOf("mcHintContainer.but").y;
        EXPECT_TRUE(button > band.top && button < band.bottom) << band.label << " " << button;
        EXPECT_FALSE(drive::reach(stage, clip("q1"))) << band.label;
        tap("mcHintContainer.but");
        EXPECT_TRUE(drive::reach(stage, clip("q1"))) << band.label;
    }
}

TEST_F(Workshop, EachKindOfSkipIsConfirmedAndPaidItsOwnWay) {
    const struct {
        SkipRoute route;
        const char* yes;
        const char* price; ///< none where the question says that the skip is free
        std::vector<std::string> first;
        std::vector<std::string> again; ///< without a question, once the skip is bought
    } cases[] = {
        {SkipRoute::standard, "btn1", "5", {"buy skip"}, {"free"}},
        {SkipRoute::free, "btn1", nullptr, {}, {"free"}},
        {SkipRoute::skipThisPuzzle, "btn1", "5", {"buy skip by the bridge"}, {"free"}},
        {SkipRoute::shopPopup, "btnConfirm", "5", {"buy skip"}, {}},
    };
    for (const auto& skip : cases) {
        level.habits.skip = skip.route;
        shell.paid.clear();
        resumeIn("zoom41", {{"puzzle3", 1}});
        tap("skipbtn");
        if (skip.price)
            EXPECT_EQ(clip("mc.txt").text(), skip.price);
        else
            EXPECT_FALSE(shows("mc.txt"));
        for (const char* covered : {"q1", "downbtn", "levelobj", "skipbtn"})
            EXPECT_FALSE(drive::reach(stage, clip(covered))) << covered;
        tap(skip.yes);
        EXPECT_EQ(calls(), skip.first);
        EXPECT_EQ(counter(safeSteps), 4);

        shell.paid.insert("skip");
        resumeIn("zoom41", {{"puzzle3", 1}});
        tap("skipbtn");
        EXPECT_EQ(calls(), skip.again);
        EXPECT_EQ(counter(safeSteps), 4);
    }
}

TEST_F(Workshop, ASkipPlaysTheRewardUnlessTheLevelPassesOverIt) {
    level.habits.skip = SkipRoute::free;
    for (const bool passesOver : {false, true}) {
        level.habits.skipPassesOverReward = passesOver;
        resumeIn("zoom41", {{"puzzle3", 1}});
        tap("skipbtn");
        click("btn1");
        wait(100ms);
        EXPECT_EQ(root->label(), passesOver ? "zoom2" : "zoom41") << passesOver;
    }

    resumeIn("zoom41", {{"puzzle3", 1}});
    click("q1");
    click("q2");
    for (int frame = 0; frame < 200 && clip("puz41").label() != "a2"; ++frame)
        wait(10ms);
    wait(100ms);
    EXPECT_EQ(root->label(), "zoom41") << "a win still plays it";
    EXPECT_GT(clip("puz41.zoom1").frame(), 1);
}

TEST_F(Workshop, ASkipGrantedAfterThePuzzleWasLeftChangesNothing) {
    resumeIn("zoom41", {{"puzzle3", 1}});
    shell.waits = true;
    for (const char* target : {"skipbtn", "btn1", "downbtn"})
        tap(target);
    stage.run([this] { shell.waiting(true); });
    wait(2s);
    EXPECT_EQ(counter(safeSteps), 1);
    EXPECT_EQ(root->label(), "main1");
    EXPECT_FALSE(shows("skippanels"));
}

} // namespace
} // namespace qm::workshop

#include "workshop_test.hpp"

namespace qm::workshop {
namespace {

TEST_F(Workshop, AFreshGameTellsItsIntroUntilItHasBeenRead) {
    load(Record::of({{"puzzle1", 2}}));
    EXPECT_FALSE(shows("btnContinue"));
    click("btnPlay");
    EXPECT_EQ(counter(chestSteps), 0) << "a record that was never saved counts for nothing";
    EXPECT_THAT(strip(), ElementsAre(note, pouch));
    tap("nxtbtn");
    EXPECT_EQ(clip("starttext.txt").text(), "starttext_2");

    interrupt();
    EXPECT_EQ(clip("starttext.txt").text(), "starttext_1");
    tap("nxtbtn");
    tap("nxtbtn");
    interrupt();
    EXPECT_FALSE(shows("starttext"));
    EXPECT_THAT(strip(), ElementsAre(note, pouch));
    EXPECT_EQ(shell.stored, root->record());
}

TEST_F(Workshop, PlayAsksBeforeStartingOverAndStartsOnce) {
    const Record saved = Record::of({{"saved", "saved"}, {"labelname", "main2"}, {"timeCount", 75}});
    load(saved);
    click("btnPlay");
    click("sharedPopup.btnContinue");
    wait(3s);
    EXPECT_EQ(root->label(), "main2");
    EXPECT_EQ(clip("timeText").text(), "01:18");

    load(saved);
    click("btnPlay");
    click("sharedPopup.btnPlay");
    EXPECT_EQ(root->label(), "main1");
    EXPECT_EQ(clip("timeText").text(), "0:0");
}

TEST_F(Workshop, ADamagedRecordResumesInTheFirstSceneWithWhatCanBeKept) {
    const std::pair<std::string_view, Value> damages[] = {
        {"labelname", "zoom99"},
        {"labelname", "iner1"},
        {"labelname", "cong"},
        {"labelname", 4},
        {"invFrameHint", "oil"},
        {"invFrameHint", List::of({oil, "key"})},
        {"invShownHint", List::of({99})},
    };
    for (const auto& [name, damage] : damages) {
        resumeIn("main2", {{"puzzle1", 1}}, {oil, key, key, 29});
        root->record().set(name, damage);
        interrupt();
        EXPECT_EQ(root->label(), "main1") << name;
        EXPECT_THAT(strip(), testing::UnorderedElementsAre(oil, key)) << name;
        EXPECT_EQ(counter(chestSteps), 1);
    }
}

TEST_F(Workshop, TheClockStandsInEveryPauseAndThereIsNeverASecondTune) {
    resumeIn("main2");
    const auto secondsIn = [this](Duration length) {
        const int before = counter({"timeCount"});
        wait(length);
        return counter({"timeCount"}) - before;
    };
    click("settings_btn");
    EXPECT_EQ(secondsIn(5s), 0);
    click("btnMute1");
    EXPECT_EQ(shell.tunes.size(), 0);
    click("btnMute1");
    click("close_sound");
    EXPECT_EQ(secondsIn(5s), 5);

    click("pause_btn");
    EXPECT_EQ(secondsIn(5s), 0);
    stage.run([this] { root->suspend(); });
    EXPECT_EQ(shell.tunes.size(), 0);
    stage.run([this] { root->resume(); });
    click("pauseMc");
    EXPECT_EQ(shell.tunes.size(), 1);
    EXPECT_EQ(secondsIn(5s), 5);

    // As when adverts close one after another, with no suspension before them.
    stage.run([this] {
        root->resume();
        root->resume();
    });
    EXPECT_EQ(shell.tunes.size(), 1);
    EXPECT_EQ(secondsIn(5s), 5);
}

TEST_F(Workshop, AnEndTextThatWasReadCompletesTheLevelByTheClockBeforeItIsCleared) {
    const std::tuple<int, int, std::string> cases[] = {
        {300, 3, "10000"}, {301, 2, "5000"}, {900, 1, "2500"}, {901, 0, "1000"}};
    for (const auto& [seconds, stars, score] : cases) {
        resumeIn("main2", {{"puzzlesolved2", true}, {"timeCount", seconds}});
        EXPECT_EQ(root->label(), "cong");
        EXPECT_THAT(calls(), ElementsAre("complete", "store"));
        EXPECT_TRUE(shell.stored.empty());
        EXPECT_EQ(shell.result.starCount, stars);
        EXPECT_EQ(clip("score1").text(), score);
        EXPECT_EQ(shows("st1") + shows("st2") + shows("st3"), stars);
        EXPECT_EQ(shows("wren.cheering"), stars > 0) << "Wren cheers only a level that earned stars";
        EXPECT_EQ(shows("wren.calm"), stars == 0);
    }
}

TEST_F(Workshop, ASkippedLevelHasNoStarsAndIsReplayedFromScratch) {
    resumeIn("main1", {{"puzzle1", 3}, {"puzzle1A", 1}, {"puzzle3", 4}});
    click("settings_btn");
    tap("Levelskip");
    EXPECT_EQ(root->label(), "cong");
    EXPECT_EQ(shell.result.starCount, 0);

    click("playagnbtn1");
    EXPECT_FALSE(shows("btnContinue"));
    for (const char* target : {"btnPlay", "skipbtn", "Bg_hint"})
        tap(target);
    EXPECT_TRUE(marks("BGHintpath_mc", "zoom1")) << "the scan has forgotten what was seen";
    EXPECT_GT(counter({"timeCount"}), 0);
}

} // namespace
} // namespace qm::workshop

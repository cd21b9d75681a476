#include "workshop_test.hpp"

namespace qm::workshop {
namespace {

TEST_F(Workshop, TheScanTakesTheFirstOpenSpotAndAVisitMakesItFree) {
    resumeIn("main1");
    tap("Bg_hint");
    EXPECT_THAT(calls(), ElementsAre("buy spot 1"));
    EXPECT_TRUE(marks("BGHintpath_mc", "zoom1"));

    resumeIn("main1", {{"puzzle1", 3}, {"puzzle1A", 1}});
    tap("zoom2");
    tap("downbtn");
    tap("Bg_hint");
    EXPECT_THAT(calls(), ElementsAre("free"));
    EXPECT_TRUE(marks("BGHintpath_mc", "zoom2"));
    EXPECT_EQ(root->record()["arrShownHint"], Value(List::of({2})));

    resumeIn("main1", {{"puzzle1", 3}, {"puzzle1A", 1}, {"puzzle3", 4}});
    tap("Bg_hint");
    EXPECT_THAT(calls(), IsEmpty());
    EXPECT_TRUE(marks("DownHintpath_mc", "main2"));
}

TEST_F(Workshop, AGrantedHintRecordsTheCloseUpLastOpenedByItsSpot) {
    resumeIn("main1", {{"arrShownHint", List::of({0})}}, {oil});
    for (const char* target : {"zoom1", "downbtn", "main2", "Bg_hint"})
        tap(target);
    EXPECT_THAT(calls(), ElementsAre("buy hint 108"));
    EXPECT_EQ(root->record()["arrShownHint"], Value(List::of({0, 1}))) << "a saved list goes on";
}

TEST_F(Workshop, ASpotHintLeadsToItsSceneEvenWhenGrantedLate) {
    resumeIn("main2");
    shell.waits = true;
    tap("Bg_hint");
    EXPECT_THAT(calls(), ElementsAre("buy hint 1"));
    EXPECT_EQ(root->label(), "main2");

    stage.run([this] { shell.waiting(true); });
    wait(100ms);
    EXPECT_TRUE(marks("BGHintpath_mc", "zoom1"));

    interrupt();
    stage.run([this] { shell.waiting(true); });
    wait(100ms);
    EXPECT_FALSE(shows("BGHintpath_mc")) << "the answer was for a game that has ended";
}

TEST_F(Workshop, AnItemHintWaitsForTheStripThenShowsTheWayEveryTime) {
    resumeIn("main2", {}, {nail1, nail2, nail3, nail4, nail5, oil});
    tap("Bg_hint");
    EXPECT_TRUE(marks("InvenHintpath_mc", "mcDownRight"));

    press("mcDownRight");
    wait(200ms);
    release();
    wait(310ms);
    EXPECT_TRUE(marks("InvenHintpath_mc", "door"));
    calls();
    click("Bg_hint");
    EXPECT_THAT(calls(), IsEmpty()) << "the button is deaf while the hand moves";

    click("i6");
    EXPECT_FALSE(shows("Hand_mc"));
    wait(1s);
    click("Bg_hint");
    EXPECT_TRUE(marks("Hand_mc", "i6"));
    wait(1s);
    EXPECT_FALSE(shows("Hand_mc") || shows("RHintani_mc1"));
}

TEST_F(Workshop, AnItemHintWaitsThroughTheSceneButtonsButNotAWayBackACloseUpOrAPressOnASlot) {
    const auto scrollsIntoAHint = [this] {
        press("mcDownRight");
        wait(200ms);
        release();
        wait(310ms);
        return shows("InvenHintpath_mc");
    };
    const std::initializer_list<Value> oilOutOfView{nail1, nail2, nail3, nail4, nail5, oil};
    resumeIn("main2", {}, oilOutOfView);
    tap("Bg_hint");
    tap("main1");
    EXPECT_FALSE(shows("InvenHintpath_mc"));
    EXPECT_TRUE(scrollsIntoAHint());
    EXPECT_TRUE(marks("InvenHintpath_mc", "i6")) << "main1 has no use for it";

    for (const char* ending : {"zoom2", "i1"}) {
        resumeIn("main2", {}, oilOutOfView);
        tap("Bg_hint");
        tap("main1");
        tap(ending);
        EXPECT_FALSE(scrollsIntoAHint()) << ending;
    }
    resumeIn("zoom1", {}, {nail1, nail2, nail3, nail4, nail5, note});
    tap("Bg_hint");
    EXPECT_TRUE(marks("InvenHintpath_mc", "mcDownRight"));
    tap("downbtn");
    EXPECT_FALSE(scrollsIntoAHint());
}

TEST_F(Workshop, ADeferredHintFollowsTheCloseButtonOnlyWhileItsItemIsHeld) {
    resumeIn("main1", {}, {pouch, note});
    tap("i1");
    tap("Bg_hint");
    EXPECT_TRUE(marks("DownHintpath_mc", "closeBtn"));
    EXPECT_THAT(calls(), IsEmpty());
    tap("closeBtn");
    EXPECT_THAT(calls(), ElementsAre("buy hint 101"));
    EXPECT_TRUE(shows("i2.mj.RHintani_mc1"));

    resumeIn("main1", {}, {pouch});
    for (const char* target : {"i1", "Bg_hint", "closeBtn"})
        tap(target);
    EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(Workshop, EveryDeferredHintWaitsAndTheyFollowInTheLevelsOrder) {
    level.objectivesOpen = always;
    level.deferredHintOrder = {oil, note};
    for (View& view : level.views) {
        if (view.label == "zoom45")
            view.onEnter.clear();
        if (view.label == "iner1")
            view.hints = {{always, useItem(oil).deferred()}};
    }
    resumeIn("main1", {}, {pouch, note, oil});
    // Each is asked for in another inner view, the first left by the objectives.
    for (const char* target : {"i1", "Bg_hint", "levelobj", "i2", "Bg_hint"})
        tap(target);
    EXPECT_THAT(calls(), IsEmpty());
    tap("closeBtn");
    EXPECT_THAT(calls(), ElementsAre("buy hint 108", "buy hint 101"));
    EXPECT_TRUE(shows("i2.mj.RHintani_mc1"));
}

TEST_F(Workshop, AChainWithNothingLeftFallsThroughToThePicture) {
    level.habits.releaseHidesMarks = true;
    resumeIn("zoom1", {}, {note});
    tap("Bg_hint");
    EXPECT_TRUE(marks("InvenHintpath_mc", "i1"));
    stage.pointerPress({900, 500});
    release();
    EXPECT_FALSE(shows("InvenHintpath_mc"));

    for (const char* target : {"i1", "closeBtn", "Bg_hint"})
        tap(target);
    EXPECT_EQ(clip("mcHintContainer").label(), "picture");
    EXPECT_EQ(clip("picture.hints").label(), "code");
    tap("but");
    EXPECT_FALSE(shows("mcHintContainer"));
}

TEST_F(Workshop, TheNoHintNoticeIsFreeAndCloses) {
    resumeIn("zoom2");
    click("Bg_hint");
    EXPECT_FALSE(inputIsOn());
    wait(300ms);
    tap("close_Btn");
    EXPECT_FALSE(shows("Hintnot_mc"));
    EXPECT_THAT(calls(), IsEmpty());
}

} // namespace
} // namespace qm::workshop

#include "workshop_test.hpp"

namespace qm::workshop {
namespace {

TEST_F(Workshop, AStepIsSavedBeforeItsAnimationAndResumesAfterIt) {
    resumeIn("zoom1");
    click("chest");
    EXPECT_EQ(counter(chestSteps), 1);
    wait(100ms);
    EXPECT_FALSE(inputIsOn());
    EXPECT_EQ(clip("chest").label(), "a1");

    interrupt();
    EXPECT_EQ(clip("chest").label(), "a2");
    EXPECT_TRUE(inputIsOn());
}

TEST_F(Workshop, ALockWhoseClueDoesNotHoldSaysSoOnArrivalAndAtEveryTry) {
    const std::string findTheClue = "I need to find the clue first.";
    struct Case {
        int noteRead;
        std::vector<std::string_view> taps; ///< the last is a click, whose message is read at once
        std::string saidOnArrival, saidAfter;
        int steps;
    };
    const Case cases[] = {
        {0, {"lock1"}, findTheClue, findTheClue, 1},
        {0, {"n1", "n1", "lock1"}, findTheClue, findTheClue, 1},
        {1, {"lock1"}, "", "That is not the right code.", 1},
        {1, {"n1", "n1", "lock1"}, "", "", 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "note read " << each.noteRead << ", " << each.taps.size() << " taps");
        resumeIn("zoom1", {{"puzzle1", 1}, {"ipuzzle1", each.noteRead}}, {note});
        EXPECT_EQ(shows("Mtxt") ? clip("Mtxt.txt").text() : "", each.saidOnArrival);
        wait(3s);
        for (std::size_t n = 0; n + 1 < each.taps.size(); ++n)
            tap(each.taps[n]);
        click(each.taps.back());
        EXPECT_EQ(shows("Mtxt") ? clip("Mtxt.txt").text() : "", each.saidAfter);
        EXPECT_EQ(counter(chestSteps), each.steps);
    }
}

TEST_F(Workshop, ALockWantsItsCodeAndItsClue) {
    resumeIn("zoom1", {{"puzzle1", 1}}, {note});
    // Of a display's four frames the last is never shown.
    for (const int expected : {2, 3, 1, 2, 3}) {
        tap("n1");
        EXPECT_EQ(clip("chest.a1").frame(), expected);
    }
    tap("lock1");
    EXPECT_EQ(counter(chestSteps), 1);

    tap("i1");
    tap("closeBtn");
    for (const char* target : {"n1", "n1", "lock1"})
        tap(target);
    EXPECT_EQ(clip("chest").label(), "a3");
    EXPECT_THAT(strip(), IsEmpty()) << "the note is used up";

    tap("downbtn");
    tap("zoom1");
    EXPECT_EQ(clip("chest.a1").frame(), 3) << "an opened lock shows its code";
    EXPECT_EQ(clip("chest.lock1").frame(), CodeLock::openFrame);
}

TEST_F(Workshop, EachOfferGivesItsOwnItemAndTheSceneCopyFollows) {
    resumeIn("zoom1", {{"puzzle1", 2}});
    tap("pt2");
    EXPECT_THAT(strip(), ElementsAre(key));
    EXPECT_EQ(counter(chestSteps), 2);

    tap("downbtn");
    EXPECT_FALSE(shows("chest.pt2"));
    EXPECT_FALSE(drive::reach(stage, clip("chest.pt1")));

    tap("zoom1");
    tap("pt1");
    tap("downbtn");
    EXPECT_THAT(strip(), ElementsAre(oil, key));
    EXPECT_FALSE(shows("zoom1"));
    EXPECT_EQ(clip("ProgressMc.Txt").text(), "60");
}

TEST_F(Workshop, ADropNeedsTheRightItemOnTheRightPlaceAtTheRightStage) {
    resumeIn("main2", {}, {nail1, oil, key});
    drag("i3", middleOf("door"));
    drag("i2", {900, 500});
    EXPECT_EQ(counter(doorSteps), 0);
    EXPECT_THAT(strip(), ElementsAre(nail1, oil, key));

    drag("i2", middleOf("door"));
    EXPECT_THAT(strip(), ElementsAre(nail1, key)) << "the oil is away while it is used";
    wait(1s);
    EXPECT_THAT(strip(), ElementsAre(nail1, oil, key));

    drag("i1", middleOf("door"));
    EXPECT_EQ(root->record()["invFrameHint"], Value(List::of({oil, key})));
    wait(500ms);
    EXPECT_EQ(root->label(), "zoom45");
    EXPECT_THAT(strip(), ElementsAre(key));
    wait(2s);
    EXPECT_THAT(calls(), ElementsAre("energy", "complete", "store"));
}

TEST_F(Workshop, AnItemThatIsAwaitedButNotYetIsAnsweredAndAnyOtherIsNot) {
    const std::string notYet = "That belongs here, but not yet.";
    const std::string locked = "It is locked.";
    const Counter safeFed{"puzzle5"};
    // The safe in the close-up takes the key after it has been tapped; the door, oiled, takes the key.
    View& safeView = level.views[2];
    safeView.objects[0].rules.push_back({"a3", AwaitDrop{{safeFed, 1}, key}});
    View& doorView = level.views[1];
    auto& oiling = std::get<AwaitDrop>(doorView.objects[0].rules[0].what);
    oiling.when = noteRead >= 1;

    struct Case {
        std::string_view what;
        std::string_view view, target;
        int noteRead;
        bool doorHasWords;
        std::string_view dropWords;
        int item;
        std::string said, viewAfter;
        int doorSteps;
    };
    // clang-format off
    const Case cases[] = {
        {"a later label, with the words of a tap there", "main2", "door", 1, true, {}, key, locked, "main2", 0},
        {"a later label, without", "main2", "door", 1, false, {}, key, notYet, "main2", 0},
        {"a later label, with its own words", "main2", "door", 1, true, "knot", key, "The knot is too tight to undo.", "main2", 0},
        {"a `when` that does not hold", "main2", "door", 0, false, {}, oil, notYet, "main2", 0},
        {"the same once it holds", "main2", "door", 1, false, {}, oil, "", "main2", 1},
        {"an item that the door never takes", "main2", "door", 1, false, {}, nail2, "", "main2", 0},
        {"the hot spot of a close-up that awaits it", "main1", "zoom2", 1, false, {}, key, "", "zoom2", 0},
        {"the hot spot of one that does not", "main1", "zoom2", 1, false, {}, oil, "", "main1", 0},
        {"no hot spot, nor object", "main1", "nail1", 1, false, {}, key, "", "main1", 0},
    };
    // clang-format on
    const std::vector<TapMessage> doorWords = doorView.messages;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        doorView.messages = each.doorHasWords ? doorWords : std::vector<TapMessage>{};
        std::get<AwaitDrop>(doorView.objects[0].rules[1].what).early = each.dropWords;
        resumeIn(each.view, {{"ipuzzle1", each.noteRead}}, {Value(each.item)});
        drag("i1", middleOf(each.target));
        EXPECT_EQ(shows("Mtxt") ? clip("Mtxt.txt").text() : "", each.said);
        wait(2s);
        EXPECT_EQ(root->label(), each.viewAfter);
        EXPECT_EQ(counter(doorSteps), each.doorSteps);
        EXPECT_EQ(counter(safeFed), 0);
    }
}

TEST_F(Workshop, AnItemDroppedOnTheHotSpotOfACloseUpThatTakesItNowIsUsedThere) {
    const Counter safeFed{"puzzle5"};
    level.views[2].objects[0].rules[0] = {"a1", AwaitDrop{{safeFed, 1}, key}};
    resumeIn("main1", {}, {Value(key)});
    drag("i1", middleOf("zoom2"));
    EXPECT_EQ(root->label(), "zoom2");
    EXPECT_EQ(counter(safeFed), 1);
    wait(2s);
    EXPECT_THAT(strip(), IsEmpty());
}

TEST_F(Workshop, ADragEndsOutsideItsZonesAndInTheBackground) {
    const std::function<void()> endings[] = {
        [this] {
            stage.pointerMove({600, 20});
        },
        [this] { stage.pointerCancel(); },
        [this] { stage.run([this] { root->suspend(); }); },
    };
    for (const auto& end : endings) {
        resumeIn("main2", {}, {oil});
        press("i1");
        EXPECT_EQ(clip("txtObject").text(), "item_any");
        end();
        wait(50ms);
        EXPECT_THAT(strip(), ElementsAre(oil));
        stage.pointerRelease(middleOf("door"));
        EXPECT_EQ(counter(doorSteps), 0);
    }
}

TEST_F(Workshop, AnItemCountsOnlyOnceItHasLanded) {
    resumeIn("main1", {}, {pouch});
    click("nail1");
    wait(400ms);
    interrupt();
    EXPECT_THAT(strip(), ElementsAre(pouch));
    tap("nail1");
    interrupt();
    EXPECT_THAT(strip(), ElementsAre(nail1, pouch));
    EXPECT_FALSE(shows("nail1"));
}

TEST_F(Workshop, TheLastItemStaysGoneAfterResuming) {
    level.items[oil - 1].usedUp = doorSteps >= 1;
    resumeIn("main2", {}, {oil});
    drag("i1", middleOf("door"));
    wait(1s);
    EXPECT_EQ(root->record()["invFrameHint"], Value(List()));
    EXPECT_EQ(root->record()["invShownHint"], Value(List()));
}

TEST_F(Workshop, AnInnerViewIsNeverResumedAndKeepsItsItemUntilClosed) {
    level.items[note - 1].usedUp = noteRead >= 1;
    resumeIn("zoom2", {}, {note, pouch});
    tap("i1");
    tap("i2");
    EXPECT_EQ(root->label(), "iner1");
    EXPECT_THAT(strip(), ElementsAre(note, pouch));
    interrupt();
    EXPECT_EQ(root->label(), "zoom2");
    EXPECT_THAT(strip(), ElementsAre(pouch));
}

TEST_F(Workshop, AnItemThatHasChangedShowsItsOtherPictureButIsSavedAsItself) {
    level.items[note - 1].changed = noteRead >= 1;
    level.items[note - 1].changedPicture = 9;
    resumeIn("zoom2", {}, {note, pouch});
    EXPECT_THAT(strip(), ElementsAre(note, pouch));
    tap("i1");
    EXPECT_EQ(root->label(), "iner1");
    EXPECT_THAT(strip(), ElementsAre(9, pouch));
    EXPECT_EQ(root->record()["invFrameHint"], Value(List::of({note, pouch})));
    interrupt();
    EXPECT_THAT(strip(), ElementsAre(9, pouch));
}

} // namespace
} // namespace qm::workshop

#include "level_test.hpp"
#include "levels/level09/railway.hpp"
#include "levels/level09/stroke.hpp"
#include "levels/level09/threads.hpp"

namespace qm::level09 {
namespace {

template <class Rules>
Rules tapped(Rules rules, const std::vector<int>& taps) {
    for (const int tap : taps)
        rules.tap(tap);
    return rules;
}

Railway pulled(Railway railway, const std::vector<int>& levers) {
    for (const int lever : levers)
        railway.pull(lever);
    return railway;
}

TEST(Stroke, BeginsAtItsStartAndIsWipedByATapThatDrawsNothingNew) {
    const Stroke kite{.lines = {{1, 2}, {3, 2}, {3, 1}, {3, 4}}, .start = 2, .goal = {2, 4}};
    EXPECT_TRUE(tapped(kite, {1, 3}).trail.empty());
    EXPECT_TRUE(tapped(kite, {1, 2, 3, 4}).solved());
    EXPECT_FALSE(tapped(kite, {2, 1, 3, 4}).solved());
    for (const int refused : {1, 2, 4}) {
        const Stroke wiped = tapped(kite, {2, 1, refused});
        EXPECT_TRUE(wiped.drawn.empty() && wiped.trail.empty() && wiped.pen() == 2) << refused;
    }
}

TEST(Railway, AMissingBridgeSendsBackTheEngineAndAWrongHaltTheLeversToo) {
    const Railway atTheFork = pulled(tapped(Railway(), {1, 2}), {3});
    for (const auto& [halt, lever] : {std::pair{4, 2}, {2, 1}, {6, 1}}) {
        const Railway refused = tapped(atTheFork, {2, halt});
        EXPECT_EQ(std::pair(refused.engine(), refused.position(3)), std::pair(1, lever)) << halt;
    }
    EXPECT_FALSE(pulled(tapped(atTheFork, {2}), {1}).isHeld());
}

TEST(Railway, TheUpperLineNeedsOneOfItsTwinBridges) {
    const Railway atTheFork = pulled(tapped(Railway(), {1, 2}), {1, 1});
    EXPECT_EQ(tapped(pulled(atTheFork, {3}), {2, 3}).engine(), 3);
    EXPECT_EQ(tapped(pulled(atTheFork, {2, 3}), {2, 3}).engine(), 1);

    const Railway beyond = tapped(pulled(tapped(pulled(atTheFork, {2}), {2, 3}), {4}), {3, 5});
    EXPECT_TRUE(tapped(pulled(beyond, {4}), {5, 6}).solved());
}

TEST(Threads, CompleteFromEitherSpoolOrOutAndBackButByNoOtherWay) {
    EXPECT_TRUE(tapped(Threads(), {11, 10, 9, 8, 7, 6, 5}).isComplete(2));
    EXPECT_EQ(tapped(Threads(), {5, 6, 7, 8, 7, 6, 5}).colourAt(10), 2);
    EXPECT_FALSE(tapped(Threads(), {12, 13, 14, 15, 18, 19, 16}).isComplete(3));
}

TEST(Threads, AWrongTapUnpicksOnlyWhatIsNotComplete) {
    const Threads begun = tapped(Threads(), {1, 2, 3, 4, 5, 6, 7});
    for (const int refused : {7, 9, 3, 12}) {
        const Threads after = tapped(begun, {refused});
        EXPECT_EQ(std::pair(after.colourAt(3), after.colourAt(6)), std::pair(1, Threads::bare)) << refused;
    }
    // The spool that broke the thread stays begun, and lays from whichever spool comes next.
    EXPECT_EQ(tapped(Threads(), {1, 5, 12, 13}).colourAt(13), 3);
    EXPECT_FALSE(tapped(Threads(), {1, 5, 12, 13, 14, 15, 16}).isComplete(3));
}

class Level09 : public LevelTest {
protected:
    Level09() : LevelTest(9) {}
};

TEST_F(Level09, TheDoorLeadsInOnlyOnceItsPanesAreSolvedOrSkipped) {
    playBefore("puzzle41 3");
    play("tap downbtn");
    EXPECT_FALSE(shows("main2"));
    play("tap zoom5\n tap q1\n tap resetbtn");
    EXPECT_EQ(frame("q1"), 2);
    play("tap skipbtn\n tap btn1\n expect puzzle21 1\n expect totalCoins 90");

    // The objectives lead back to the porch, from where the open door must lead in again.
    play("tap levelobj\n tap downbtn1\n tap main2");
    EXPECT_EQ(view(), "main2");
}

TEST_F(Level09, TheThreadsResetAndTheirSkipIsChargedOnce) {
    playBefore("puzzle42 3");
    play("tap q1\n tap q2\n tap q3\n tap q4");
    EXPECT_TRUE(shows("w1"));
    play("tap resetbtn");
    EXPECT_FALSE(shows("w1"));
    play("tap skipbtn\n tap btn1\n expect puzzle7 3\n expect totalCoins 90");

    finishAndRelaunch();
    playBefore("puzzle42 3");
    const std::string coins = text("walk._txt");
    play("tap skipbtn\n expect puzzle7 3\n expect totalCoins " + coins);
}

TEST_F(Level09, TheSewingChestSaysItIsLockedOnlyWhileItWaitsForItsKey) {
    playBefore("puzzle7 1");
    play("view zoom7\n press mc7\n release\n wait 1000");
    EXPECT_FALSE(shows("Mtxt"));
    play("settle\n press mc7\n release");
    EXPECT_EQ(text("Mtxt.txt"), "It is locked.");
}

TEST_F(Level09, TheCabinetsHintPaysForThePhones) {
    playBefore("puzzle4 2");
    play("tap Bg_hint\n tap but\n expect totalCoins 99");
    drive::Route allButTheLast = route;
    allButTheLast.stages.pop_back();
    drive::takeUp(session(), allButTheLast);
    play("open 9\n tap Bg_hint\n tap but\n expect totalCoins 99");
}

TEST_F(Level09, TheRoomsCopiesOnlyOpenTheirCloseUps) {
    playBefore("puzzle6 1");
    play("tap 780 620\n expect puzzle7 0\n expect puzzle10 0");
    EXPECT_EQ(view(), "zoom7");
    play("view zoom10\n tap mc10\n view main2\n tap 960 440\n holds");
    EXPECT_EQ(view(), "zoom10");
}

TEST_F(Level09, ThePhoneIsDeadBeforeItsClueAndItsHintDoesNotOutliveTheUmbrella) {
    playBefore("ipuzzle3 1");
    play("view zoom10\n tap mc10");
    EXPECT_TRUE(shows("mc10.mc.unlit"));
    play("tap mc10.mc\n open 9");
    // It looks dead too: its screen dark and no star holding the pen.
    EXPECT_TRUE(shows("imc8.unlit"));
    EXPECT_EQ(frame("imc8.q1"), 1);
    play("tap q1\n tap q4");
    EXPECT_EQ(frame("imc8.a6"), 1);
    play("tap Bg_hint\n tap levelobj\n tap downbtn1\n open 5\n tap imc3\n tap imc3.mc\n tap closeBtn");
    play("holds 9 11\n expect totalCoins 100");
}

TEST_F(Level09, ThePhoneOnTheDeskWakesWithTheStarChart) {
    playBefore("puzzle10 2");
    play("view zoom10");
    EXPECT_FALSE(shows("mc10.mc.unlit"));
}

TEST_F(Level09, TheTubeWaitsForTheLastPageAndAWrongTurnStartsAgain) {
    playBefore("ipuzzle5 3");
    play("tap closeBtn\n open 7\n tap imc6\n tap b1");
    EXPECT_EQ(frame("loadmc"), 1);
    play("tap closeBtn\n open 8\n tap imc5\n tap closeBtn\n open 7\n tap b1\n tap b2");
    EXPECT_EQ(frame("loadmc"), 3);
    play("tap b1");
    EXPECT_EQ(frame("loadmc"), 1);
}

TEST_F(Level09, TheEndingSurvivesTheResetButtonAndTwoInterruptions) {
    playBefore("ipuzzle8 1");
    play("view main1\n open 9");
    EXPECT_FALSE(shows("imc8.unlit"));
    EXPECT_EQ(frame("imc8.q1"), 2);
    play("tap q1\n tap q4\n tap q2\n tap q5\n tap q3\n press q6\n release\n wait 100");
    EXPECT_NE(refusal("press resetbtn"), "");
    play("background\n kill\n enter 9\n holds\n press endtext.skipbtn\n release\n background\n kill\n enter "
         "9");
    EXPECT_EQ(view(), "cong");
}

} // namespace
} // namespace qm::level09

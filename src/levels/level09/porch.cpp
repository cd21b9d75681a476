#include "levels/level09/pane_board.hpp"
#include "levels/level09/stroke_board.hpp"
#include "levels/level09/views.hpp"

namespace qm::level09 {
namespace {

// clang-format off

const SceneObject onTheBench = pickUp("mc1", {puzzle1, 1}, newspaper);
const SceneObject onTheThorn = pickUp("mc2", {puzzle2, 1}, rightHalf);

const Stroke envelope{
    .lines = {{1, 3}, {3, 2}, {2, 5}, {4, 5}, {1, 4}, {4, 3}, {3, 5}},
    .start = 4,
    .goal = {1, 2, 3, 4, 5, 6, 7},
};

const SceneObject mailbox{"mc3", {
    {"a1", AwaitTap{{puzzle3, 1}}},
    {"a2", Mechanism{{puzzle3, 2}, board<StrokeBoard>(envelope, StrokePad{.dots = "mc3.puz1", .reset = "mc3.resetbtn"}),
                     "slide"}},
    {"a3", OfferItem{{puzzle3, 3}, cabinetKey, "mc"}},
}};

// A window is dark at frame 1 and lit at frame 2.
const SceneObject lightCabinet{"mc4", {
    {"a1", AwaitDrop{{puzzle4, 1}, cabinetKey, "keyhit"}},
    {"a2", CodeLock{{puzzle4, 2}, {2, 1, 1, 2,
                                   1, 2, 2, 1,
                                   2, 2, 1, 2}, "dooropen", ipuzzle2 >= 1}},
    {"a3", OfferItem{{puzzle4, 3}, doorKey, "mc"}},
}};

const SceneObject door{"mc5", {
    {"a1", AwaitDrop{{puzzle5, 1}, doorKey, "keyhit"}},
    {"a2", PlayOn{{puzzle5, 2}, puzzle41 >= 3, "boxopen"}},
    {"a2", goTo("zoom41")},
    {"a3", once({puzzle21, 1}, goTo("main2"))},
}};

const HintTable toThePlan{
    {puzzle1 < 1, glowOnSpot(1)},
    {puzzle2 < 1, glowOnSpot(2)},
    {ipuzzle1 < 2, useItem(newspaper)},
    {ipuzzle2 < 1, useItem(leftHalf)},
};

const View porch{
    .label = "main1",
    .looks = {
        copyOf(onTheBench), hiddenOnce(finished(onTheBench), "zoom1"),
        copyOf(onTheThorn), hiddenOnce(finished(onTheThorn), "zoom2"),
        copyOf(mailbox), hiddenOnce(finished(mailbox), "zoom3"),
        copyOf(lightCabinet), hiddenOnce(finished(lightCabinet), "zoom4"),
        copyOf(door), shownWhile(finished(door), "main2"),
    },
    .messages = {
        {"zoom3", puzzle3 < 2, "stroke_rule"},
        {"zoom4", puzzle4 < 1, "locked"},
        {"zoom5", puzzle5 < 1, "locked"},
    },
    .onEnter = {tell(starttext)},
    .hints = {
        {puzzle1 >= 1 && puzzle2 >= 1, firstOf(toThePlan)},
        {otherwise, scanSpots()},
    },
};

const View benchView{
    .label = "zoom1", .back = "main1", .spot = 1,
    .objects = {onTheBench},
    .looks = {copyOf(door)},
    .hints = {{puzzle1 < 1, freeMark("mc1")}, {otherwise, backMark()}},
};

const View roseView{
    .label = "zoom2", .back = "main1", .spot = 2,
    .objects = {onTheThorn},
    .hints = {{puzzle2 < 1, freeMark("mc2")}, {otherwise, backMark()}},
};

const View mailboxView{
    .label = "zoom3", .back = "main1", .spot = 3,
    .objects = {mailbox},
    .hints = {
        {puzzle3 < 1, freeMark("mc3")},
        {puzzle3 < 2, picture(123, "envelope")},
        {puzzle3 < 3, freeMark("mc3.mc")},
        {otherwise, backMark()},
    },
};

const View cabinetView{
    .label = "zoom4", .back = "main1", .spot = 4,
    .objects = {lightCabinet},
    .looks = {frameOnce(ipuzzle2 >= 1, "mc4.plan", 2)},
    .hints = {
        {puzzle3 < 3, glowOnSpot(3)},
        {puzzle4 < 1, useItem(cabinetKey)},
        {puzzle4 < 2, firstOf(toThePlan + HintTable{{otherwise, picture(145, "lights")}})},
        {puzzle4 < 3, freeMark("mc4.mc")},
        {otherwise, backMark()},
    },
};

const View doorView{
    .label = "zoom5", .back = "main1", .spot = 5,
    .objects = {door},
    .looks = {copyOf(onTheBench), copyOf(onTheThorn), copyOf(lightCabinet)},
    .hints = toThePlan + HintTable{
        {puzzle3 < 3, glowOnSpot(3)},
        {puzzle4 < 3, glowOnSpot(4)},
        {puzzle5 < 1, useItem(doorKey)},
    },
};

const View panePuzzle{
    .label = "zoom41", .back = "main1",
    .puzzle = Puzzle{.clip = "puz41", .board = board<PaneBoard>(), .solved = {puzzle41, 1}, .returnTo = "zoom5",
                     .videoID1 = 1, .rules = "pane_rules", .reward = "zoom41"},
    .hints = {{always, picture(141, "panes")}},
};

// clang-format on

} // namespace

std::vector<View> porchViews() {
    return {porch, benchView, roseView, mailboxView, cabinetView, doorView, panePuzzle};
}

} // namespace qm::level09

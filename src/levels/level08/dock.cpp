// The dock. The locker has the screwdriver for the winch's cover, the crate its missing gear, and the
// chart its code.

#include "levels/level08/harbour_board.hpp"
#include "levels/level08/level08.hpp"

namespace qm::level08 {
namespace {

// clang-format off

const SceneObject crate{"mc7", {
    {"a1", AwaitDrop{{puzzle7, 1}, hammer, "hammerhit"}},
    {"a2", OfferItem{{puzzle7, 2}, gear, "mc"}},
}};

const SceneObject locker{"mc8", {
    {"a1", AwaitDrop{.step = {puzzle8, 1}, .item = tape, .sound = "keyhit", .keepsItem = true}},
    {"a2", goTo("zoom42")},
    {"a2", PlayOn{{puzzle8, 2}, puzzle42 >= 3, "boxopen"}},
    {"a3", OfferItem{{puzzle8, 3}, screwDriver, "mc"}},
}};

// The code is the numbers of the buoys along the chart's course.
const SceneObject winch{"mc9", {
    {"a1", AwaitDrop{{puzzle9, 1}, screwDriver, "metalscrew"}},
    {"a2", AwaitDrop{{puzzle9, 2}, gear, "hammerhit"}},
    {"a3", CodeLock{{puzzle9, 3}, {3, 5, 7, 9, 6, 4, 8, 2}, "blink", puzzle10 >= 1}},
    {"a4", AwaitTap{{puzzle9, 4}, "levelpull"}},
    {"a5", AwaitTap{{puzzle9, 5}, "metalscrew"}},
    {"a6", AwaitTap{{puzzle9, 6}, "levelpull"}},
    {"a7", once({puzzle27, 1}, goTo("main2"))},
}};

const SceneObject launch{"mc28", {
    {"a1", PlayOn{{puzzle28, 1}, puzzle27 >= 1, "boat"}},
    {"a2", tell(endtext)},
}};

const Harbour harbour{
    {"19.X",
     "33..",
     "6228",
     ".745"},
    {{1, {0, 2}}, {9, {1, 2}}, {10, {3, 2}}},
};

const View dock{
    .label = "main2",
    .objects = {launch},
    .looks = {
        copyOf(crate),  hiddenOnce(finished(crate), "zoom7"),
        copyOf(locker), hiddenOnce(finished(locker), "zoom8"),
        copyOf(winch),  hiddenOnce(puzzle9 >= 3, "zoom10"), hiddenOnce(puzzle27 >= 1, "zoom9"),
    },
    .messages = {
        {"zoom7", puzzle7 < 1, "needs_tool"},
        {"zoom8", puzzle8 < 1, "needs_tool"},
    },
    .hints = {{always, scanSpots()}, {otherwise, backMark()}},
    .wayOut = "main1",
};

const View crateView{
    .label = "zoom7",
    .back = "main2",
    .spot = crateSpot,
    .objects = {crate},
    .hints = {
        {puzzle7 < 1, useItem(hammer)},
        {puzzle7 < 2, freeMark("mc7.mc")},
        {otherwise, backMark()},
    },
};

const View lockerView{
    .label = "zoom8",
    .back = "main2",
    .spot = lockerSpot,
    .objects = {locker},
    .hints = {
        {puzzle8 < 1, useItem(tape)},
        {puzzle8 < 3, freeMark("mc8.mc")},
        {otherwise, backMark()},
    },
};

const View harbourPuzzle{
    .label = "zoom42",
    .back = "main2",
    .puzzle = Puzzle{.clip = "puz42", .board = board<HarbourBoard>(harbour), .solved = {puzzle42, 1},
                     .returnTo = "zoom8", .videoID1 = 2, .rules = "harbour_rules", .reward = "zoom42"},
    .hints = {{always, picture(142, "harbour")}},
};

const View chart{
    .label = "zoom10",
    .back = "main2",
    .spot = chartSpot,
    .seen = puzzle10 >= 1,
    .onEnter = {advance({puzzle10, 1})},
    .hints = {{puzzle9 == 2, glowOnSpot(winchSpot)}, {otherwise, backMark()}},
};

const View winchView{
    .label = "zoom9",
    .back = "main2",
    .spot = winchSpot,
    .objects = {winch},
    .messages = {{"mc9.gearhit", always, "gear_missing"}},
    .hints = {
        {puzzle8 < 3, glowOnSpot(lockerSpot)},
        {puzzle9 < 1, useItem(screwDriver)},
        {puzzle7 < 2, glowOnSpot(crateSpot)},
        {puzzle9 < 2, useItem(gear)},
        {puzzle10 < 1, glowOnSpot(chartSpot)},
        {puzzle9 < 3, picture(125, "winch_code")},
        {puzzle9 < 6, freeMark("mc9.next")},
    },
};

// clang-format on

} // namespace

std::vector<View> dockViews() {
    return {dock, crateView, lockerView, harbourPuzzle, chart, winchView};
}

} // namespace qm::level08

// The workshop. The hook fishes up the key to the battery, the regatta picture opens the chest with wire
// and tape, and the three bring the shutter's power back.

#include "levels/level08/level08.hpp"
#include "levels/level08/pairs_board.hpp"

namespace qm::level08 {
namespace {

// clang-format off

const SceneObject hatch{"mc1", {
    {"a1", AwaitDrop{{puzzle1, 1}, hook, "hook"}},
    {"a2", OfferItem{{puzzle1, 2}, key, "mc"}},
}};

const SceneObject cupboard{"mc2", {
    {"a1", AwaitDrop{{puzzle2, 1}, key, "slide"}},
    {"a2", OfferItem{{puzzle2, 2}, battery, "mc"}},
}};

// Star, fish, sun, moon: the sails in the order in which they reach the flag.
const SceneObject chest{"mc4", {
    {"a1", AwaitTap{{puzzle4, 1}}},
    {"a2", CodeLock{{puzzle4, 2}, {2, 4, 5, 3}, "slide", puzzle3 >= 1}},
    {"a3", OfferItem{{puzzle21, 1}, wire, "mc41"}},
    {"a3", OfferItem{{puzzle22, 1}, tape, "mc42"}},
}};

const SceneObject fuseBox{"mc5", {
    {"a1", goTo("zoom41")},
    {"a1", PlayOn{{puzzle5, 1}, puzzle41 >= 3, "boxopen"}},
    {"a2", OfferItem{{puzzle5, 2}, hammer, "mc"}},
    {"a3", AwaitDrop{{puzzle5, 3}, battery, "batteryhit"}},
    {"a4", AwaitDrop{{puzzle5, 4}, wire, "blink"}},
    {"a5", AwaitDrop{.step = {puzzle5, 5}, .item = tape, .sound = "keyhit", .keepsItem = true}},
    {"a6", once({puzzle25, 1}, goTo("zoom6"))},
}};

const SceneObject control{"mc6", {
    {"a1", PlayOn{{puzzle6, 1}, puzzle25 >= 1}},
    {"a2", AwaitTap{{puzzle6, 2}}},
    {"a3", once({puzzle30, 1}, goTo("main1"))},
}};

const SceneObject shutter{"mc33", {
    {"a1", PlayOn{{puzzle33, 1}, puzzle30 >= 1, "shutter"}},
    {"a2", once({puzzle29, 1}, goTo("main2"))},
}};

const HintRule takeHook{puzzle11 < 1, glowOnSpot(hookSpot, "main1", "mc11")};
const HintRule fishForKey{puzzle1 < 2, glowOnSpot(hatchSpot)};
const HintRule seeRegatta{puzzle3 < 1, glowOnSpot(regattaSpot)};
const HintTable toTheBattery{takeHook, fishForKey, {puzzle2 < 2, glowOnSpot(cupboardSpot)}};

const View workshop{
    .label = "main1",
    .objects = {pickUp("mc11", {puzzle11, 1}, hook), shutter},
    .looks = {
        copyOf(hatch),    hiddenOnce(finished(hatch), "zoom1"), hiddenOnce(finished(hatch), "mc1.stickmc"),
        copyOf(cupboard), hiddenOnce(finished(cupboard), "zoom2"),
        copyOf(chest),    hiddenOnce(puzzle4 >= 2, "zoom3"), hiddenOnce(finished(chest), "zoom4"),
        copyOf(fuseBox),  hiddenOnce(puzzle6 >= 1, "zoom5"),
        copyOf(control),  hiddenOnce(puzzle30 >= 1, "zoom6"),
        shownWhile(at("mc33", "a2"), "main2"),
    },
    .messages = {
        {"zoom2", puzzle2 < 1, "locked"},
        {"zoom4", puzzle3 < 1, "find_clue"},
        {"mc33.doorhit", always, "locked"},
    },
    .onEnter = {tell(starttext)},
    .hints = {takeHook, {always, scanSpots()}, {otherwise, backMark()}},
    .wayOut = "main2",
};

const View hatchView{
    .label = "zoom1",
    .back = "main1",
    .spot = hatchSpot,
    .objects = {hatch},
    .looks = {hiddenOnce(finished(hatch), "mc1.stickmc")},
    .messages = {{"mc1.keyhit", puzzle1 < 1, "out_of_reach"}},
    .hints = {
        takeHook,
        {puzzle1 < 1, useItem(hook)},
        {puzzle1 < 2, freeMark("mc1.mc")},
        {otherwise, backMark()},
    },
};

const View cupboardView{
    .label = "zoom2",
    .back = "main1",
    .spot = cupboardSpot,
    .objects = {cupboard},
    .hints = {
        takeHook,
        fishForKey,
        {puzzle2 < 1, useItem(key)},
        {puzzle2 < 2, freeMark("mc2.mc")},
        {otherwise, backMark()},
    },
};

const View regatta{
    .label = "zoom3",
    .back = "main1",
    .spot = regattaSpot,
    .seen = puzzle3 >= 1,
    .onEnter = {advance({puzzle3, 1})},
    .hints = {{puzzle4 < 2, glowOnSpot(chestSpot)}},
};

const View chestView{
    .label = "zoom4",
    .back = "main1",
    .spot = chestSpot,
    .objects = {chest},
    .hints = {
        {puzzle4 < 1, freeMark("mc4")},
        seeRegatta,
        {puzzle4 < 2, picture(133, "chest_code")},
        {puzzle21 < 1, freeMark("mc4.mc41")},
        {puzzle22 < 1, freeMark("mc4.mc42")},
        {otherwise, backMark()},
    },
};

const View fuseBoxView{
    .label = "zoom5",
    .back = "main1",
    .spot = fuseBoxSpot,
    .objects = {fuseBox},
    .messages = {{"mc5.batteryhit", always, "no_power"}},
    .hints = {
        {puzzle5 < 2, freeMark("mc5.mc")},
        {puzzle5 < 3, firstOf(toTheBattery + HintTable{{otherwise, useItem(battery)}})},
        seeRegatta,
        {puzzle21 < 1, glowOnSpot(chestSpot)},
        {puzzle5 < 4, useItem(wire)},
        {puzzle22 < 1, glowOnSpot(chestSpot)},
        {puzzle5 < 5, useItem(tape)},
        {otherwise, backMark()},
    },
};

const View pairsPuzzle{
    .label = "zoom41",
    .back = "main1",
    .puzzle = Puzzle{.clip = "puz41", .board = board<PairsBoard>(), .solved = {puzzle41, 1},
                     .returnTo = "zoom5", .videoID1 = 1, .rules = "pairs_rules", .reward = "zoom41"},
    .hints = {{always, picture(141, "pairs")}},
};

const View controlView{
    .label = "zoom6",
    .back = "main1",
    .spot = controlSpot,
    .objects = {control},
    .looks = {copyOf(fuseBox)}, // its corner shows above the control
    .messages = {{"mc6.lock", puzzle6 < 1, "no_power"}},
    .hints = toTheBattery + HintTable{
        seeRegatta,
        {!finished(chest), glowOnSpot(chestSpot)},
        {puzzle25 < 1, glowOnSpot(fuseBoxSpot)},
        {puzzle6 < 2, freeMark("mc6.lock")},
    },
};

// clang-format on

} // namespace

std::vector<View> workshopViews() {
    return {workshop, hatchView, cupboardView, regatta, chestView, fuseBoxView, pairsPuzzle, controlView};
}

} // namespace qm::level08

// The second room: a fuse brings the power back, a disk wakes the terminal, and its flowers open the safe.

#include "levels/level10/carriage_board.hpp"
#include "levels/level10/dial_board.hpp"
#include "levels/level10/progress.hpp"
#include "levels/level10/sorting_rings.hpp"

namespace qm::level10 {
namespace {

/// Each dial turns in sixths.
constexpr int dialStops = 6;

// clang-format off

const SceneObject valveTester{"mc8", {
    {"a1", AwaitTap{{puzzle8, 1}}},
    {"a2", Mechanism{{puzzle8, 2}, board<CarriageBoard>(), "slide"}},
    {"a3", OfferItem{{puzzle8, 3}, fuse, "pt"}},
}};

const SceneObject fuseBox{"mc9", {
    {"a1", AwaitTap{{puzzle9, 1}}},
    {"a2", AwaitDrop{{puzzle9, 2}, fuse, "bonehit"}},
    {"a3", Mechanism{{puzzle9, 3}, board<DialBoard>(Dials({3, 5, 2, 4}, dialStops))}},
    {"a4", say("power_on", Mood::glad)},
    {"a4", goTo("main2")},
}};

// The meters, taken in the order of their plugs, read 1 8 4 7.
const SceneObject cupboard{"mc11", {
    {"a1", AwaitTap{{puzzle11, 1}}},
    {"a2", CodeLock{{puzzle11, 2}, {2, 9, 5, 8}, "metal", puzzle10 >= 1}},
    {"a3", OfferItem{{puzzle11, 3}, punchCard, "pt"}},
    {"a3", OfferItem{{puzzle11A, 1}, disk, "pt1"}},
}};

const SceneObject mainSwitch{"mc12", {
    {"a1", AwaitTap{.step = {puzzle12, 1}, .when = puzzle9 >= 3}},
    {"a2", goTo("main2")},
}};

// A square at frame 2 is lit, and stands for a hole in the card.
const std::vector<int> punchedRows{2, 2, 1, 1, 2,
                                   1, 2, 1, 2, 1,
                                   2, 1, 2, 2, 1,
                                   1, 1, 2, 1, 2,
                                   2, 1, 1, 2, 2};

const SceneObject terminal{"mc13", {
    {"a1", AwaitTap{.step = {puzzle13, 1}, .when = puzzle12 >= 1}},
    {"a2", AwaitDrop{{puzzle13, 2}, disk, "disk"}},
    {"a3", AwaitTap{{puzzle13, 3}}},
    {"a4", AwaitTap{{puzzle13, 4}}},
    {"a5", CodeLock{{puzzle13, 5}, punchedRows, "bonehit", ipuzzle5 >= 1}},
    {"a6", advance({puzzle13A, 1})},
}};

// From the shortest to the tallest, the terminal's flowers have 6, 1, 8 and 3 petals.
const SceneObject safe{"mc14", {
    {"a1", AwaitTap{.step = {puzzle14, 1}, .when = puzzle9 >= 3}},
    {"a2", CodeLock{{puzzle14, 2}, {7, 2, 9, 4}, "metal", puzzle13A >= 1}},
    {"a3", goTo("zoom42")},
    {"a3", PlayOn{{puzzle42, 1}, puzzle14 >= 5}},
    {"a4", OfferItem{{puzzle14, 6}, staffCard, "pt"}},
}};

const Look mainsLight = frameOnce(puzzle9 >= 3, "light", 2);
const Look tapeLamps = shownWhile(puzzle9 >= 3, "lamps");

const HintRule findFuse{puzzle8 < 3, glowOnSpot(carriageSpot)};
const HintRule readMeters{puzzle10 < 1, glowOnSpot(metersSpot)};
const HintRule findDisk{puzzle11A < 1, glowOnSpot(cupboardSpot)};
const HintRule findCard{puzzle11 < 3, glowOnSpot(cupboardSpot)};
const HintRule throwSwitch{puzzle12 < 1, glowOnSpot(switchSpot)};
const HintTable toThePower{findFuse, {puzzle9 < 3, glowOnSpot(fuseBoxSpot)}};

const View computerRoom{
    .label = "main2",
    .looks = {
        copyOf(valveTester),
        copyOf(fuseBox),
        copyOf(cupboard),
        copyOf(mainSwitch),
        copyOf(terminal),
        copyOf(safe),
        playingOnce(puzzle9 >= 3, "fan"),
        mainsLight,
        shownWhile(puzzle12 >= 1, "pilot"),
        hiddenOnce(finished(valveTester), "zoom8"),
        hiddenOnce(finished(fuseBox), "zoom9"),
        hiddenOnce(puzzle11 >= 2, "zoom10"),
        hiddenOnce(finished(cupboard), "zoom11"),
        hiddenOnce(finished(mainSwitch), "zoom12"),
    },
    .onEnter = {endIfDone()},
    .hints = {
        {puzzle11 >= 3 && ipuzzle5 < 1, useItem(punchCard)},
        {always, scanSpots()},
    },
};

const View valveTesterView{
    .label = "zoom8",
    .back = "main2",
    .spot = carriageSpot,
    .objects = {valveTester},
    .looks = {mainsLight},
    .hints = {
        {puzzle8 < 1, freeMark("mc8")},
        {puzzle8 < 2, picture(207, "carriage")},
        {puzzle8 < 3, freeMark("mc8.pt")},
        {otherwise, backMark()},
    },
};

const View fuseBoxView{
    .label = "zoom9",
    .back = "main2",
    .spot = fuseBoxSpot,
    .objects = {fuseBox},
    .looks = {mainsLight},
    .hints = {
        {puzzle9 < 1, freeMark("mc9")},
        findFuse,
        {puzzle9 < 2, useItem(fuse)},
        {puzzle9 < 3, picture(203, "dials")},
    },
};

const View metersView{
    .label = "zoom10",
    .back = "main2",
    .spot = metersSpot,
    .seen = puzzle10 >= 1,
    .looks = {mainsLight},
    .onEnter = {advance({puzzle10, 1})},
    .hints = {{always, glowOnSpot(cupboardSpot)}},
};

const View cupboardView{
    .label = "zoom11",
    .back = "main2",
    .spot = cupboardSpot,
    .objects = {cupboard},
    .looks = {mainsLight, tapeLamps},
    .hints = {
        {puzzle11 < 1, freeMark("mc11")},
        readMeters,
        {puzzle11 < 2, picture(204, "cupboard")},
        {puzzle11 < 3, freeMark("mc11.pt")},
        {puzzle11A < 1, freeMark("mc11.pt1")},
        {otherwise, backMark()},
    },
};

const View switchView{
    .label = "zoom12",
    .back = "main2",
    .spot = switchSpot,
    .objects = {mainSwitch},
    .looks = {mainsLight, copyOf(fuseBox), shownWhile(puzzle9 >= 3, "pilot")},
    .messages = {{"mc12", puzzle9 < 3, "no_power"}},
    .hints = toThePower + HintTable{{puzzle12 < 1, freeMark("mc12")}, {otherwise, backMark()}},
};

const View terminalView{
    .label = "zoom13",
    .back = "main2",
    .spot = terminalSpot,
    .seen = puzzle13A >= 1,
    .objects = {terminal},
    .looks = {
        mainsLight,
        shownWhile(puzzle12 >= 1, "pilot"),
        copyOf(cupboard),
        // Opening an item clears the screen's squares, so the card stands by to be copied.
        shownWhile(ipuzzle5 >= 1 && at("mc13", "a5"), "card"),
    },
    .messages = {{"mc13", puzzle12 < 1, "terminal_off"}},
    .hints = toThePower + HintTable{
        throwSwitch,
        {puzzle13 < 1, freeMark("mc13")},
        readMeters,
        findDisk,
        {puzzle13 < 2, useItem(disk)},
        {puzzle13 < 4, freeMark("mc13")},
        findCard,
        {ipuzzle5 < 1, useItem(punchCard)},
        {puzzle13 < 5, picture(205, "terminal")},
        {otherwise, glowOnSpot(safeSpot)},
    },
};

const View safeView{
    .label = "zoom14",
    .back = "main2",
    .spot = safeSpot,
    .objects = {safe},
    .looks = {mainsLight, tapeLamps, shownWhile(puzzle9 >= 3, "pilot")},
    .hints = toThePower + HintTable{
        {puzzle14 < 1, freeMark("mc14")},
        readMeters,
        findDisk,
        findCard,
        throwSwitch,
        {puzzle13A < 1, glowOnSpot(terminalSpot)},
        {puzzle14 < 2, picture(206, "safe")},
        {puzzle42 >= 1, freeMark("mc14.pt")},
    },
};

const View ringPuzzle{
    .label = "zoom42",
    .back = "main2",
    .puzzle = Puzzle{.clip = "puz42", .board = board<SortingRingsBoard>(), .solved = {puzzle14, 3},
                     .returnTo = "zoom14", .videoID1 = 2, .rules = "ring_rules", .rulesBand = RulesBand::bottom},
    .hints = {{always, picture(402, "rings")}},
};

// clang-format on

} // namespace

std::vector<View> computerRoomViews() {
    return {computerRoom, valveTesterView, fuseBoxView, metersView, cupboardView,
            switchView,   terminalView,    safeView,    ringPuzzle};
}

} // namespace qm::level10

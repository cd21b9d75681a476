// The first room. A stone breaks the glass of the chest, whose tackle box holds the rod's handle; the rod
// fishes out a piggy bank with the key to the snug, and the poster gives that door's code.

#include "levels/level07/path_board.hpp"
#include "levels/level07/progress.hpp"
#include "levels/level07/rooms.hpp"

namespace qm::level07 {
namespace {

// clang-format off

const SceneObject chest{"mc2", {
    {"a1", AwaitTap{{puzzle2, 1}, "cloth"}},
    {"a2", AwaitDrop{{puzzle2, 2}, stone, "stonehit"}},
    {"a3", goTo("zoom41")},
    {"a3", PlayOn{{puzzle2, 3}, puzzle41 >= 3, "boxopen"}},
    {"a4", OfferItem{{puzzle2, 4}, tackleBox, "mc"}},
}};

const SceneObject fishingHole{"mc4", {
    {"a1", AwaitDrop{{puzzle4, 1}, mendedRod, "keyhit"}},
    {"a2", OfferItem{{puzzle4, 2}, piggyBank, "mc"}},
}};

const SceneObject snugDoor{"mc6", {
    {"a1", AwaitDrop{{puzzle6, 1}, snugKey, "keyhit"}},
    {"a2", CodeLock{{puzzle6, 2}, {6, 4, 5, 9}, "dooropen", ipuzzle4 >= 1}},
    {"a3", once({puzzle30, 1}, goTo("main2"))},
}};

/// The stone balances the fish on the scales, which tip once it is off them.
const Condition stoneTaken = puzzle1 >= 1;

/// Where the stone is taken, the scales tip before the player's eyes.
Look tipScales() {
    return {[](Level& level) {
        const Clip scales = level.gameMc()["scales"];
        if (stoneTaken(level) && scales.frame() == 1)
            scales.play();
    }};
}

const HintRule takeStone{puzzle1 < 1, glowOnSpot(1)};
const HintTable toTheHandle{
    takeStone,
    {puzzle2 < 4, glowOnSpot(2)},
    {ipuzzle1 < 2, useItem(tackleBox).deferred()},
};
const HintTable toTheRod = toTheHandle + HintTable{
    {puzzle3 < 1, glowOnSpot(3)},
    {ipuzzle2 < 2, useItem(bareRod)},
};
const HintTable toTheKey = toTheRod + HintTable{
    {puzzle4 < 2, glowOnSpot(4)},
    {ipuzzle3 < 2, useItem(piggyBank)},
};

View scene() {
    const Condition allPickedUp = puzzle1 >= 1 && puzzle3 >= 1 && puzzle5 >= 1;
    return {
        .label = "main1",
        .looks = {
            hiddenOnce(stoneTaken, "mc1"),   hiddenOnce(stoneTaken, "zoom1"),
            frameOnce(stoneTaken, "scales", "a2"),
            copyOf(chest),                   hiddenOnce(finished(chest), "zoom2"),
            hiddenOnce(puzzle3 >= 1, "mc3"), hiddenOnce(puzzle3 >= 1, "zoom3"),
            copyOf(fishingHole),             hiddenOnce(finished(fishingHole), "zoom4"),
            hiddenOnce(puzzle5 >= 1, "mc5"), hiddenOnce(puzzle5 >= 1, "zoom5"),
            copyOf(snugDoor),                shownWhile(finished(snugDoor), "main2"),
        },
        .messages = {{"zoom4", puzzle4 < 1, "needs_tool"}},
        .onEnter = {tell(starttext)},
        .hints = {
            {puzzle2 >= 4 && ipuzzle1 < 2, useItem(tackleBox)},
            {allPickedUp && ipuzzle1 >= 2 && ipuzzle2 < 2, useItem(bareRod)},
            {puzzle4 >= 2 && ipuzzle3 < 2, useItem(piggyBank)},
            {allPickedUp && puzzle6 >= 1 && ipuzzle4 < 1, useItem(poster)},
            {otherwise, scanSpots()},
        },
    };
}

View scalesView() {
    View view = findingPlace("zoom1", "main1", 1, "mc1", {puzzle1, 1}, stone);
    view.looks = {tipScales()};
    return view;
}

View chestView() {
    return {
        .label = "zoom2",
        .back = "main1",
        .spot = 2,
        .objects = {chest},
        .messages = {{"mc2", puzzle2 < 2, "needs_breaking"}},
        .hints = {
            {puzzle2 < 1, freeMark("mc2")},
            takeStone,
            {puzzle2 < 2, useItem(stone)},
            {puzzle2 < 4, freeMark("mc2.mc")},
            {otherwise, backMark()},
        },
    };
}

View pathView() {
    return {
        .label = "zoom41",
        .back = "main1",
        .puzzle = Puzzle{.clip = "puz41", .board = board<PathBoard>(pathPuzzle()), .solved = {puzzle41, 1},
                         .returnTo = "zoom2", .videoID1 = 1, .rules = "path_rules", .reward = "zoom41",
                         .rulesBand = RulesBand::high},
        .hints = {{always, picture(141, "path")}},
    };
}

View rodView() {
    return {
        .label = "iner2",
        .objects = {{"imc2", {
            {"a1", AwaitDrop{{ipuzzle2, 1}, handle, "stonehit"}},
            {"a2", OfferItem{{ipuzzle2, 2}, mendedRod, "mc"}},
        }}},
        .hints = toTheHandle + HintTable{
            {ipuzzle2 < 1, useItem(handle).paidAs(102)},
            {ipuzzle2 < 2, freeMark("imc2.mc")},
            {otherwise, backMark()},
        },
    };
}

View fishingHoleView() {
    return {
        .label = "zoom4",
        .back = "main1",
        .spot = 4,
        .objects = {fishingHole},
        .hints = toTheRod + HintTable{
            {puzzle4 < 1, useItem(mendedRod)},
            {puzzle4 < 2, freeMark("mc4.mc")},
            {otherwise, backMark()},
        },
    };
}

View posterView() {
    return {
        .label = "iner4",
        .objects = {{"imc4", {{"a1", AwaitTap{{ipuzzle4, 1}, "slide"}}}}},
        .hints = {
            {ipuzzle4 < 1, freeMark("imc4")},
            {openedFrom("zoom6") || puzzle6 < 1, backMark()},
            {puzzle6 == 1, glowOnSpot(6).paidAs(4)},
        },
    };
}

View doorView() {
    return {
        .label = "zoom6",
        .back = "main1",
        .spot = 6,
        .objects = {snugDoor},
        .looks = {shownWhile(at("mc6", "a3"), "main2")},
        .messages = {{"mc6", puzzle6 < 1, "locked"}, {"mc6.hit", puzzle6 < 2 && ipuzzle4 < 1, "find_clue"}},
        .hints = toTheKey + HintTable{
            {puzzle6 < 1, useItem(snugKey)},
            {puzzle5 < 1, glowOnSpot(5)},
            {ipuzzle4 < 1, useItem(poster)},
            {puzzle6 < 2, picture(120, "door_code")},
        },
    };
}

} // namespace

std::vector<View> tackleRoomViews() {
    return {
        scene(),
        scalesView(),
        chestView(),
        pathView(),
        container("iner1", "imc1", "imc1.mc", ipuzzle1, "keyhit", handle),
        findingPlace("zoom3", "main1", 3, "mc3", {puzzle3, 1}, bareRod),
        rodView(),
        fishingHoleView(),
        container("iner3", "imc3", "imc3.mc", ipuzzle3, "keyhit", snugKey),
        findingPlace("zoom5", "main1", 5, "mc5", {puzzle5, 1}, poster),
        posterView(),
        doorView(),
    };
}

// clang-format on

} // namespace qm::level07

// The carriers' yard. One rod fishes up another, that one a key; the key frees a wheel, the wheel brings
// a box, and a knife gets the door key out of the box.

#include "level/rules.hpp"
#include "levels/puzzles/swap_board.hpp"

namespace qm {
namespace {

enum ItemId { firstRod = 1, secondRod, cageKey, woodenBox, knife, doorKey };
enum Picture { openBoxPicture = 7 }; // frames of `items` that are no item of their own

constexpr Counter puzzle1{"puzzle1"};   // 1 first rod taken
constexpr Counter puzzle2{"puzzle2"};   // 1 first rod used, 2 second rod taken
constexpr Counter puzzle3{"puzzle3"};   // 1 second rod used, 2 cage key taken
constexpr Counter puzzle4{"puzzle4"};   // 1 cage unlocked
constexpr Counter puzzle5{"puzzle5"};   // 1 box brought within reach, 2 taken
constexpr Counter puzzle6{"puzzle6"};   // 1 knife taken
constexpr Counter puzzle7{"puzzle7"};   // 1 door unlocked
constexpr Counter puzzle10{"puzzle10"}; // 1 wheel turned
constexpr Counter puzzle11{"puzzle11"}; // 1 tiles in order, 2 reward begun, 3 left
constexpr Counter puzzle30{"puzzle30"}; // 1 cut-scene seen
constexpr Counter puzzle31{"puzzle31"}; // 1 wheel come to rest
constexpr Counter ipuzzle1{"ipuzzle1"}; // 1 box cut open, 2 door key taken

void playCutscene(Level& level) {
    const Clip cutscene = level.overlay("cutscene");
    const auto end = [&level, cutscene] {
        cutscene.remove();
        level.advance({puzzle30, 1});
    };
    cutscene["skipbtn"].on(Pointer::press, end);
    cutscene.onFrame("a2", end);
    cutscene.play();
}

// clang-format off

const View yard{
    .label = "main1",
    .objects = {
        pickUp("mc1", {puzzle1, 1}, firstRod),
        {"mc2", {
            {"a1", AwaitDrop{{puzzle2, 1}, firstRod, "magnet"}},
            {"a2", OfferItem{{puzzle2, 2}, secondRod, "mc"}},
        }},
        {"mc3", {
            {"a1", AwaitDrop{{puzzle3, 1}, secondRod, "magnet", "hit"}},
            {"a2", OfferItem{{puzzle3, 2}, cageKey, "mc"}},
        }},
        {"mc4", {
            {"a1", AwaitDrop{{puzzle4, 1}, cageKey, "keyopen", "hit"}},
        }},
        {"mc5", {
            {"a1", PlayOn{{puzzle5, 1}, puzzle31 >= 1, "keybox"}},
            {"a2", OfferItem{{puzzle5, 2}, woodenBox, "mc"}},
        }},
        pickUp("mc6", {puzzle6, 1}, knife),
        {"mc7", {
            {"a1", AwaitDrop{{puzzle7, 1}, doorKey, "keydoor"}},
            {"a2", tell(endtext)},
        }},
    },
    .looks = {
        shownWhile(puzzle4 >= 1 && puzzle31 < 1, "zoom1"),
        frameOnce(puzzle11 >= 1, "zoom10", "a2"),
        // The hands that teach a newcomer to tap and to drag.
        shownWhile(puzzle1 < 1, "tapHand"),
        shownWhile(held(firstRod), "dragHand"),
        hiddenOnce(puzzle2 >= 2, "mc2.hand1"),
        hiddenOnce(puzzle3 >= 2, "mc3.hand2"),
    },
    .messages = {
        {"mc2", puzzle2 < 1, "reach"},
        {"mc3", puzzle3 < 1, "reach"},
        {"cagehit", puzzle4 < 1, "cage"},
        {"mc7", puzzle7 < 1, "door"},
    },
    .onEnter = {onlyIf(puzzle30 < 1, playCutscene)},
    .hints = {
        {puzzle1 < 1, glowOnSpot(1, "main1", "mc1")},
        {puzzle2 < 1, useItem(firstRod)},
        {puzzle2 < 2, freeMark("mc2.mc")},
        {puzzle3 < 1, useItem(secondRod)},
        {puzzle3 < 2, freeMark("mc3.mc")},
        {puzzle4 < 1, useItem(cageKey)},
        {puzzle6 < 1, glowOnSpot(3, "main1", "mc6")},
        {puzzle5 < 1, glowOnSpot(2, "main1", "zoom1")},
        {puzzle5 < 2, freeMark("mc5.mc")},
        {ipuzzle1 < 2, useItem(woodenBox)},
        {puzzle7 < 1, useItem(doorKey)},
        {otherwise, backMark()},
    },
    .wayOut = "mc7",
};

const View wheel{
    .label = "zoom1",
    .back = "main1",
    .spot = 1,
    .objects = {
        {"mc1", {
            {"a1", AwaitTap{{puzzle10, 1}, "wheel"}},
            {"a2", once({puzzle31, 1}, goTo("main1"))},
        }},
    },
    .hints = {{puzzle10 < 1, freeMark("mc1")}},
};

const View openedBox{
    .label = "iner1",
    .objects = {
        {"imc1", {
            {"a1", AwaitDrop{{ipuzzle1, 1}, knife, "sword"}},
            {"a2", OfferItem{{ipuzzle1, 2}, doorKey, "mc"}},
        }},
    },
    .messages = {{"imc1", ipuzzle1 < 1, "knot"}},
    .hints = {
        {puzzle6 < 1, glowOnSpot(3, "main1", "mc6")},
        {ipuzzle1 < 1, useItem(knife)},
        {ipuzzle1 < 2, freeMark("imc1.mc")},
        {otherwise, backMark()},
    },
};

// Places 1 and 18 both want piece 1, of which there are two.
const SwapPuzzle tiles{
    .pieces = {10,  9,  8,  7,  6,  5,  4,  3,  2,
                1, 21, 22, 23, 24, 25, 26, 27, 11,
               12, 13, 14, 15, 16, 17,  1, 19, 20},
    .goals = {{ 1,  2,  3,  4,  5,  6,  7,  8,  9,
               10, 11, 12, 13, 14, 15, 16, 17,  1,
               19, 20, 21, 22, 23, 24, 25, 26, 27}},
};

// Optional: nothing else depends on it.
const View tilePuzzle{
    .label = "zoom10",
    .back = "main1",
    .puzzle = Puzzle{
        .clip = "puz10",
        .board = board<SwapBoard>(tiles),
        .solved = {puzzle11, 1},
        .returnTo = "zoom3",
        .rules = "tile_rules",
    },
    .hints = {{always, picture(105, "tiles")}},
};

const View finishedTiles{.label = "zoom3", .back = "main1"};
const View objectives{.label = "zoom45", .back = "main1", .recorded = false};

} // namespace

LevelDefinition GameMc_1() {
    return {
        .number = 1,
        .items = {
            {firstRod, "rod"},
            {secondRod, "rod"},
            {cageKey, "key"},
            {.id = woodenBox, .name = "wooden_box", .innerView = "iner1", .usedUp = ipuzzle1 >= 2,
             .changed = ipuzzle1 >= 1, .changedPicture = openBoxPicture},
            {knife, "knife"},
            {doorKey, "key"},
        },
        .views = {yard, wheel, openedBox, tilePuzzle, finishedTiles, objectives},
        .milestones = {
            .each = {puzzle1 >= 1, puzzle2 >= 2, puzzle3 >= 2, puzzle4 >= 1, puzzle5 >= 2, puzzle6 >= 1,
                     puzzle7 >= 1},
            .percentEach = 14,
            .complete = puzzle7 >= 1,
        },
        .habits = {.skip = SkipRoute::free, .progressFollowsItems = true, .scenesHidingMessage = 2},
    };
}

// clang-format on

} // namespace qm

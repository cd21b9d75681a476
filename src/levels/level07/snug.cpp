// The second room. The television gives the code of the box; the battery of the clock in it powers the
// panel, which rolls the rug off a ladder; and the ladder reaches the key to the back door.

#include "levels/level07/progress.hpp"
#include "levels/level07/rooms.hpp"
#include "levels/level07/switch_board.hpp"

namespace qm::level07 {
namespace {

// clang-format off

const SceneObject television{"mc8", {{"a1", AwaitDrop{{puzzle8, 1}, remote, "tvon"}}}};

const SceneObject weatherBox{"mc9", {
    {"a1", AwaitTap{{puzzle9, 1}}},
    {"a2", CodeLock{{puzzle9, 2}, {5, 3, 2, 4}, "boxopen"}},
    {"a3", OfferItem{{puzzle9, 3}, alarmClock, "mc"}},
}};

const SceneObject panel{"mc10", {
    {"a1", AwaitTap{{puzzle10, 1}, "doorhit"}},
    {"a2", AwaitDrop{{puzzle10, 2}, battery, "stonehit"}},
    {"a3", goTo("zoom42")},
    {"a3", PlayOn{{puzzle10, 3}, puzzle42 >= 3}},
    {"a4", AwaitTap{{puzzle10, 4}, "slide"}},
    {"a5", once({puzzle32, 1}, goTo("main2"))},
}};

const SceneObject backDoor{"mc12", {
    {"a1", AwaitDrop{{puzzle12, 1}, exitKey, "doorhit"}},
    {"a2", once({puzzle36, 1}, goTo("main2"))},
}};

// The box also opens without the television, which is then of no more use.
const Condition boxIsOpen = puzzle9 >= 2;
const HintRule takeRemote{puzzle7 < 1 && !boxIsOpen, glowOnSpot(7)};
const HintTable toTheForecast{takeRemote, {puzzle8 < 1 && !boxIsOpen, glowOnSpot(8)}};
const HintTable toTheBattery = toTheForecast + HintTable{
    {puzzle9 < 3, glowOnSpot(9)},
    {ipuzzle5 < 2, useItem(alarmClock)},
};
const HintTable withTheLadder{
    {puzzle10 >= 4 && puzzle33 < 2, glowOnSpot(13, "main2", "mc33")},
    {puzzle33 >= 2 && puzzle35 < 1, useItem(ladder).from("main2")},
};

View scene() {
    return {
        .label = "main2",
        .objects = {
            {"mc33", {
                {"a1", PlayOn{{puzzle33, 1}, puzzle32 >= 1}},
                {"a2", OfferItem{{puzzle33, 2}, ladder, "mc", {}}},
            }},
            {"mc35", {{"a1", AwaitDrop{{puzzle35, 1}, ladder, "stonehit"}}}},
        },
        .looks = {
            hiddenOnce(puzzle7 >= 1, "mc7"),   hiddenOnce(puzzle7 >= 1, "zoom7"),
            copyOf(television),                hiddenOnce(boxIsOpen, "zoom8"),
            copyOf(weatherBox),                hiddenOnce(finished(weatherBox), "zoom9"),
            copyOf(panel),                     hiddenOnce(finished(panel), "zoom10"),
            hiddenOnce(puzzle11 >= 1, "mc11"), shownWhile(puzzle35 >= 1 && puzzle11 < 1, "zoom11"),
            copyOf(backDoor),                  hiddenOnce(puzzle36 >= 1, "zoom12"),
        },
        .messages = {
            {"zoom8", puzzle8 < 1, "needs_tool"},
            {"zoom10", puzzle10 < 2, "needs_tool"},
            {"mc11", puzzle35 < 1, "out_of_reach"},
        },
        .onEnter = {onlyIf(puzzle36 >= 1, tell(endtext))},
        .hints = {
            {puzzle9 >= 3 && ipuzzle5 < 2, useItem(alarmClock)},
            {always, firstOf(withTheLadder)},
            {otherwise, scanSpots()},
        },
    };
}

View armchairView() {
    View view = findingPlace("zoom7", "main2", 7, "mc7", {puzzle7, 1}, remote);
    view.seen = boxIsOpen;
    return view;
}

View televisionView() {
    return {
        .label = "zoom8",
        .back = "main2",
        .spot = 8,
        .seen = puzzle8 >= 1,
        .objects = {television},
        .hints = {takeRemote, {puzzle8 < 1, useItem(remote)}, {!boxIsOpen, glowOnSpot(9)}},
    };
}

View boxView() {
    return {
        .label = "zoom9",
        .back = "main2",
        .spot = 9,
        .objects = {weatherBox},
        .messages = {{"mc9.hit", !boxIsOpen && puzzle8 < 1, "find_clue"}},
        .hints = {
            {puzzle9 < 1, freeMark("mc9")},
            {always, firstOf(toTheForecast)},
            {!boxIsOpen, picture(115, "box_code")},
            {puzzle9 < 3, freeMark("mc9.mc")},
            {otherwise, backMark()},
        },
    };
}

View panelView() {
    return {
        .label = "zoom10",
        .back = "main2",
        .spot = 10,
        .objects = {panel},
        .hints = {
            {puzzle10 < 1, freeMark("mc10")},
            {always, firstOf(toTheBattery)},
            {puzzle10 < 2, useItem(battery)},
            {puzzle10 < 4, freeMark("mc10.lever")},
            {otherwise, backMark()},
        },
    };
}

View switchView() {
    return {
        .label = "zoom42",
        .back = "main2",
        .puzzle = Puzzle{.clip = "puz42", .board = board<SwitchBoard>(), .solved = {puzzle42, 1},
                         .returnTo = "zoom10", .videoID1 = 2, .rules = "switch_rules", .reward = "zoom42"},
        .hints = {{always, picture(142, "switches")}},
    };
}

View backDoorView() {
    return {
        .label = "zoom12",
        .back = "main2",
        .spot = 12,
        .objects = {backDoor},
        .messages = {{"mc12", puzzle12 < 1, "locked"}},
        .hints = toTheBattery + HintTable{
            {puzzle10 < 4, glowOnSpot(10)},
            {always, firstOf(withTheLadder)},
            {puzzle11 < 1, glowOnSpot(11)},
            {puzzle12 < 1, useItem(exitKey)},
        },
    };
}

} // namespace

std::vector<View> snugViews() {
    return {
        scene(),
        armchairView(),
        televisionView(),
        boxView(),
        container("iner5", "imc5", "imc5.mc", ipuzzle5, "slide", battery),
        panelView(),
        switchView(),
        findingPlace("zoom11", "main2", 11, "mc11", {puzzle11, 1}, exitKey),
        backDoorView(),
    };
}

// clang-format on

} // namespace qm::level07

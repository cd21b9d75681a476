// The ticket hall. The tape player shows the pattern that starts the ticket machine, whose ticket opens
// the gate.

#include "levels/level06/progress.hpp"
#include "levels/level06/token_board.hpp"
#include "levels/puzzles/button_order_board.hpp"

namespace qm::level06 {
namespace {

// clang-format off

// House, tree, mountain, fish: the stops on the line map.
const ButtonOrder stops{.buttons = 10, .answer = {7, 2, 9, 4}};

const SceneObject tapePlayer{"mc4", {
    {"a1", AwaitTap{{puzzle4, 1}, clatter}},
    {"a2", CodeLock{{puzzle4, 2}, {4, 2, 6, 3}, "boxopen", puzzle3 >= 1}},
    {"a3", AwaitDrop{{puzzle4, 3}, tape, "bonehit"}},
    {"a4", AwaitTap{{puzzle4, 4}, clatter}},
    {"a5", Mechanism{{puzzle4, 5}, board<ButtonOrderBoard>(stops, clickSound), {}, puzzle2 >= 1}},
    {"a6", advance({puzzle4A, 1})},
}};

const SceneObject ticketMachine{"mc5", {
    {"a1", AwaitTap{{puzzle5, 1}, clatter}},
    {"a2", CodeLock{{puzzle5, 2}, {2, 1, 2,
                                   2, 2, 2,
                                   1, 2, 1}, "boxopen", puzzle4A >= 1}},
    {"a3", goTo("zoom41")},
    {"a3", PlayOn{{puzzle41, 1}, puzzle5 >= 5}},
    {"a4", OfferItem{{puzzle5, 6}, gateTicket, "pt"}},
}};

const SceneObject gatePost{"mc6", {
    {"a1", AwaitTap{{puzzle6, 1}, clatter}},
    {"a2", AwaitDrop{{puzzle6, 2}, gateTicket, "bonehit"}},
    {"a3", goTo("main1")},
}};

const SceneObject gate{"door1", {
    {"a1", PlayOn{{puzzle2A, 1}, puzzle6 >= 2, "shut"}},
}};

const HintRule seeClocks{puzzle3 < 1, glowOnSpot(clocksSpot)};
const HintRule takeTape{puzzle1 < 1, glowOnSpot(benchSpot)};
const HintRule seeMap{puzzle2 < 1, glowOnSpot(mapSpot)};
const HintTable toThePattern{seeClocks, takeTape, seeMap, {puzzle4A < 1, glowOnSpot(playerSpot)}};

const View hall{
    .label = "main1",
    .objects = {gate},
    .looks = {
        copyOf(tapePlayer),
        copyOf(ticketMachine),
        copyOf(gatePost),
        hiddenOnce(puzzle1 >= 1, "mc1"),
        hiddenOnce(puzzle1 >= 1, "zoom1"),
        hiddenOnce(puzzle4 >= 5, "zoom2"),
        hiddenOnce(puzzle4 >= 2, "zoom3"),
        hiddenOnce(puzzle5 >= 2, "zoom4"),
        hiddenOnce(finished(ticketMachine), "zoom5"),
        hiddenOnce(finished(gatePost), "zoom6"),
        shownWhile(at("door1", "a2"), "main2"),
    },
    .messages = {{"door1", puzzle2A < 1, "door_shut"}},
    .onEnter = {tell(starttext)},
    .hints = {{always, scanSpots()}, {otherwise, backMark()}},
    .wayOut = "main2",
};

const View bench{
    .label = "zoom1",
    .back = "main1",
    .spot = benchSpot,
    .objects = {pickUp("mc1", {puzzle1, 1}, tape)},
    .hints = {{puzzle1 < 1, freeMark("mc1")}, {otherwise, backMark()}},
};

const View lineMap{
    .label = "zoom2",
    .back = "main1",
    .spot = mapSpot,
    .seen = puzzle2 >= 1,
    .onEnter = {advance({puzzle2, 1})},
    .hints = {{puzzle4 >= 3, glowOnSpot(playerSpot)}, {otherwise, backMark()}},
};

const View clocks{
    .label = "zoom3",
    .back = "main1",
    .spot = clocksSpot,
    .seen = puzzle3 >= 1,
    .onEnter = {advance({puzzle3, 1})},
    .hints = {{always, backMark()}},
};

const View playerView{
    .label = "zoom4",
    .back = "main1",
    .spot = playerSpot,
    .seen = puzzle4A >= 1,
    .objects = {tapePlayer},
    .hints = {
        {puzzle4 == 0 || puzzle4 == 3, freeMark("mc4.grip")},
        {puzzle4 == 1, firstOf({seeClocks, {otherwise, picture(201, "clocks")}})},
        {puzzle4 == 2, firstOf({takeTape, {otherwise, useItem(tape)}})},
        {puzzle4 == 4, firstOf({seeMap, {otherwise, picture(202, "stops")}})},
        {otherwise, glowOnSpot(machineSpot)},
    },
};

const View machineView{
    .label = "zoom5",
    .back = "main1",
    .spot = machineSpot,
    .objects = {ticketMachine},
    .looks = {copyOf(gatePost)},
    .hints = {
        {puzzle5 == 0, freeMark("mc5")},
        {puzzle5 == 1, firstOf(toThePattern + HintTable{{otherwise, picture(203, "lamps")}})},
        {puzzle5 == 5, freeMark("mc5.pt")},
        {puzzle5 == 6, backMark()},
    },
};

const View tokenPuzzle{
    .label = "zoom41",
    .back = "main1",
    .puzzle = Puzzle{.clip = "puz41", .board = board<TokenBoard>(), .solved = {puzzle5, 3},
                     .returnTo = "zoom5", .videoID1 = 1, .rules = "token_rules"},
    .hints = {{always, picture(401, "tokens")}},
};

const View gateView{
    .label = "zoom6",
    .back = "main1",
    .spot = gateSpot,
    .objects = {gatePost},
    .looks = {copyOf(ticketMachine)},
    .hints = {
        {puzzle6 == 0, freeMark("mc6")},
        {puzzle6 == 1, firstOf(toThePattern + HintTable{{puzzle5 < 6, glowOnSpot(machineSpot)},
                                                        {otherwise, useItem(gateTicket)}})},
        {otherwise, backMark()},
    },
};

// clang-format on

} // namespace

std::vector<View> hallViews() {
    return {hall, bench, lineMap, clocks, playerView, machineView, tokenPuzzle, gateView};
}

} // namespace qm::level06

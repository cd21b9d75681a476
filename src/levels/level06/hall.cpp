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
    {"a1", AwaitTap{{playerSteps, 1}, clatter}},
    {"a2", CodeLock{{playerSteps, 2}, {4, 2, 6, 3}, "boxopen", clocksSeen >= 1}},
    {"a3", AwaitDrop{{playerSteps, 3}, tape, "bonehit"}},
    {"a4", AwaitTap{{playerSteps, 4}, clatter}},
    {"a5", Mechanism{{playerSteps, 5}, board<ButtonOrderBoard>(stops, clickSound), {}, lineMapSeen >= 1}},
    {"a6", advance({lampPatternSeen, 1})},
}};

const SceneObject ticketMachine{"mc5", {
    {"a1", AwaitTap{{machineSteps, 1}, clatter}},
    {"a2", CodeLock{{machineSteps, 2}, {2, 1, 2,
                                        2, 2, 2,
                                        1, 2, 1}, "boxopen", lampPatternSeen >= 1}},
    {"a3", goTo("zoom41")},
    {"a3", PlayOn{{ticketPrinted, 1}, machineSteps >= 5}},
    {"a4", OfferItem{{machineSteps, 6}, gateTicket, "pt"}},
}};

const SceneObject gatePost{"mc6", {
    {"a1", AwaitTap{{gatePostSteps, 1}, clatter}},
    {"a2", AwaitDrop{{gatePostSteps, 2}, gateTicket, "bonehit"}},
    {"a3", goTo("main1")},
}};

const SceneObject gate{"door1", {
    {"a1", PlayOn{{gateOpened, 1}, gatePostSteps >= 2, "shut"}},
}};

const HintRule seeClocks{clocksSeen < 1, glowOnSpot(clocksSpot)};
const HintRule takeTape{tapeTaken < 1, glowOnSpot(benchSpot)};
const HintRule seeMap{lineMapSeen < 1, glowOnSpot(mapSpot)};
const HintTable toThePattern{seeClocks, takeTape, seeMap, {lampPatternSeen < 1, glowOnSpot(playerSpot)}};

const View hall{
    .label = "main1",
    .objects = {gate},
    .looks = {
        copyOf(tapePlayer),
        copyOf(ticketMachine),
        copyOf(gatePost),
        hiddenOnce(tapeTaken >= 1, "mc1"),
        hiddenOnce(tapeTaken >= 1, "zoom1"),
        hiddenOnce(playerSteps >= 5, "zoom2"),
        hiddenOnce(playerSteps >= 2, "zoom3"),
        hiddenOnce(machineSteps >= 2, "zoom4"),
        hiddenOnce(finished(ticketMachine), "zoom5"),
        hiddenOnce(finished(gatePost), "zoom6"),
        shownWhile(at("door1", "a2"), "main2"),
    },
    .messages = {{"door1", gateOpened < 1, "door_shut"}},
    .onEnter = {tell(starttext)},
    .hints = {{always, scanSpots()}, {otherwise, backMark()}},
    .wayOut = "main2",
};

const View bench{
    .label = "zoom1",
    .back = "main1",
    .spot = benchSpot,
    .objects = {pickUp("mc1", {tapeTaken, 1}, tape)},
    .hints = {{tapeTaken < 1, freeMark("mc1")}, {otherwise, backMark()}},
};

const View lineMap{
    .label = "zoom2",
    .back = "main1",
    .spot = mapSpot,
    .seen = lineMapSeen >= 1,
    .onEnter = {advance({lineMapSeen, 1})},
    .hints = {{playerSteps >= 3, glowOnSpot(playerSpot)}, {otherwise, backMark()}},
};

const View clocks{
    .label = "zoom3",
    .back = "main1",
    .spot = clocksSpot,
    .seen = clocksSeen >= 1,
    .onEnter = {advance({clocksSeen, 1})},
    .hints = {{always, backMark()}},
};

const View playerView{
    .label = "zoom4",
    .back = "main1",
    .spot = playerSpot,
    .seen = lampPatternSeen >= 1,
    .objects = {tapePlayer},
    .hints = {
        {playerSteps == 0 || playerSteps == 3, freeMark("mc4.grip")},
        {playerSteps == 1, firstOf({seeClocks, {otherwise, picture(201, "clocks")}})},
        {playerSteps == 2, firstOf({takeTape, {otherwise, useItem(tape)}})},
        {playerSteps == 4, firstOf({seeMap, {otherwise, picture(202, "stops")}})},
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
        {machineSteps == 0, freeMark("mc5")},
        {machineSteps == 1, firstOf(toThePattern + HintTable{{otherwise, picture(203, "lamps")}})},
        {machineSteps == 5, freeMark("mc5.pt")},
        {machineSteps == 6, backMark()},
    },
};

const View tokenPuzzle{
    .label = "zoom41",
    .back = "main1",
    .puzzle = Puzzle{.clip = "puz41", .board = board<TokenBoard>(), .solved = {machineSteps, 3},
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
        {gatePostSteps == 0, freeMark("mc6")},
        {gatePostSteps == 1, firstOf(toThePattern + HintTable{{machineSteps < 6, glowOnSpot(machineSpot)},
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

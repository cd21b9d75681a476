// The platform. M.'s trunk holds the code of the guard's locker, which shows how to open the tool chest;
// the chest has the fuse and the lever that work the carriage door.

#include "levels/level06/progress.hpp"
#include "levels/puzzles/keypad_board.hpp"
#include "levels/puzzles/slide_board.hpp"

namespace qm::level06 {
namespace {

// clang-format off

// Two dials, of nine places and of six.
const SwapPuzzle dials{
    .pieces = {9, 8, 7, 6, 5, 4, 3, 2, 1,   6, 5, 4, 3, 2, 1},
    .goals = {{1, 2, 3, 4, 5, 6, 7, 8, 9,   1, 2, 3, 4, 5, 6}},
    .reach = listedNeighbours({{9, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 8}, {7, 9}, {8, 1},
                               {15, 11}, {10, 12}, {11, 13}, {12, 14}, {13, 15}, {14, 10}}),
};
const SwapStyle dialStyle{.sound = clickSound, .pauseWhenSolved = 500ms, .pauseAfterSwap = 0ms,
                          .pauseBeforeSwap = 50ms};

// A triangle: the even places are its corners, the odd ones the middles of its sides.
constexpr int noDisc = 6;
const SwapPuzzle discs{
    .pieces = {3, 2, noDisc, 1, 5, 4},
    .goals = {{5, 2, 3, noDisc, 4, 1}},
    .reach = listedNeighbours({{6, 2, 3, 5}, {1, 3}, {1, 2, 4, 5}, {3, 5}, {6, 1, 3, 4}, {1, 5}}),
};

const Keypad typewriter{.keys = "NOASEVLPMR", .answer = "ROSE"};

const SceneObject trunk{"mc8", {
    {"a1", AwaitTap{{trunkSteps, 1}, clatter}},
    {"a2", goTo("zoom42")},
    {"a2", PlayOn{{trunkOpened, 1}, trunkSteps >= 4}},
    {"a3", AwaitTap{{trunkSteps, 5}, clatter}},
    {"a4", Mechanism{{trunkSteps, 6}, board<KeypadBoard>(typewriter), "finaldoor", rosesSeen >= 1}},
    {"a5", OfferItem{{trunkSteps, 7}, punchedTicket, "pt"}},
}};

const SceneObject locker{"mc9", {
    {"a1", AwaitTap{{lockerSteps, 1}, clatter}},
    {"a2", CodeLock{{lockerSteps, 2}, {5, 8, 3, 7}, "boxopen", punchedTicketRead >= 1}},
    {"a3", advance({diagramSeen, 1})},
}};

const SceneObject toolChest{"mc10", {
    {"a1", AwaitTap{{chestSteps, 1}, clatter}},
    {"a2", Mechanism{{chestSteps, 2}, board<SlideBoard>(discs, noDisc, clickSound), {}, diagramSeen >= 1}},
    {"a3", OfferItem{{chestSteps, 3}, lever, "pt"}},
    {"a3", OfferItem{{fuseTaken, 1}, fuse, "pt2"}},
}};

const SceneObject fuseBox{"mc12", {
    {"a1", AwaitDrop{{fuseBoxSteps, 1}, screwdriver, "screw"}},
    {"a2", AwaitDrop{{fuseBoxSteps, 2}, fuse, "bonehit"}},
    {"a3", AwaitTap{{fuseBoxSteps, 3}, clatter}},
    {"a4", goTo("main2")},
}};

// It acts in the scene too, where its guard opens as soon as the power is on.
const SceneObject leverFrame{"mc13", {
    {"a1", PlayOn{{leverFrameSteps, 1}, fuseBoxSteps >= 3}},
    {"a1", onlyIf(inView("zoom13"), say("no_power"))},
    {"a2", AwaitDrop{.step = {leverFrameSteps, 2}, .item = lever, .sound = "bonehit",
                     .when = inView("zoom13")}},
    {"a3", goTo("main2")},
}};

const SceneObject carriageDoor{"door2", {
    {"a1", PlayOn{{carriageOpened, 1}, leverFrameSteps >= 2, "shut"}},
    {"a2", goTo("zoom45")},
}};

const Look warningLamp = playingOnce(fuseTaken >= 1, "lit");

const HintRule seeRoses{rosesSeen < 1, glowOnSpot(rosesSpot)};
const HintTable toTheCode{seeRoses, {trunkSteps < 7, glowOnSpot(trunkSpot)},
                          {punchedTicketRead < 1, useItem(punchedTicket)}};
const HintTable toTheDiagram = toTheCode + HintTable{{diagramSeen < 1, glowOnSpot(lockerSpot)}};

const View platform{
    .label = "main2",
    .objects = {leverFrame, carriageDoor},
    .looks = {
        copyOf(trunk),
        copyOf(locker),
        copyOf(toolChest),
        copyOf(fuseBox),
        warningLamp,
        frameOnce(fuseBoxSteps >= 3, "lamps", 2),
        hiddenOnce(trunkSteps >= 6, "zoom7"),
        hiddenOnce(finished(trunk), "zoom8"),
        hiddenOnce(chestSteps >= 2, "zoom9"),
        hiddenOnce(finished(toolChest), "zoom10"),
        hiddenOnce(screwdriverTaken >= 1, "mc11"),
        hiddenOnce(screwdriverTaken >= 1, "zoom11"),
        hiddenOnce(finished(fuseBox), "zoom12"),
    },
    .messages = {{"door2", carriageOpened < 1, "door_shut"}},
    .hints = {
        {trunkSteps >= 7 && punchedTicketRead < 1, useItem(punchedTicket)},
        {always, scanSpots()},
    },
};

const View roses{
    .label = "zoom7",
    .back = "main2",
    .spot = rosesSpot,
    .seen = rosesSeen >= 1,
    .onEnter = {advance({rosesSeen, 1})},
    .hints = {{trunkSteps >= 4, glowOnSpot(trunkSpot)}, {otherwise, backMark()}},
};

const View trunkView{
    .label = "zoom8",
    .back = "main2",
    .spot = trunkSpot,
    .objects = {trunk},
    .hints = {
        {trunkSteps == 0 || trunkSteps == 4, freeMark("mc8")},
        {trunkSteps == 5, firstOf({seeRoses, {otherwise, picture(204, "word")}})},
        {trunkSteps == 6, freeMark("mc8.pt")},
        {trunkSteps == 7, backMark()},
    },
};

const View dialPuzzle{
    .label = "zoom42",
    .back = "main2",
    .puzzle = Puzzle{.clip = "puz42", .board = board<SwapBoard>(dials, dialStyle), .solved = {trunkSteps, 2},
                     .returnTo = "zoom8", .videoID1 = 2, .rules = "dial_rules"},
    .hints = {{always, picture(402, "dials")}},
};

const View ticketView{
    .label = "iner1",
    .onEnter = {advance({punchedTicketRead, 1})},
    .hints = {{openedFrom("zoom9"), backMark()}, {otherwise, glowOnSpot(lockerSpot)}},
};

const View lockerView{
    .label = "zoom9",
    .back = "main2",
    .spot = lockerSpot,
    .seen = diagramSeen >= 1,
    .objects = {locker},
    .looks = {copyOf(fuseBox)},
    .hints = {
        {lockerSteps == 0, freeMark("mc9")},
        {lockerSteps == 1, firstOf(toTheCode + HintTable{{otherwise, picture(205, "punches")}})},
        {otherwise, glowOnSpot(chestSpot)},
    },
};

const View chestView{
    .label = "zoom10",
    .back = "main2",
    .spot = chestSpot,
    .objects = {toolChest},
    .looks = {shownWhile(diagramSeen >= 1 && chestSteps < 2, "sketch")},
    .hints = {
        {chestSteps == 0, freeMark("mc10")},
        {chestSteps == 1, firstOf(toTheDiagram + HintTable{{otherwise, picture(206, "discs")}})},
        {chestSteps == 2, freeMark("mc10.pt")},
        {fuseTaken < 1, freeMark("mc10.pt2")},
        {otherwise, backMark()},
    },
};

const View ladder{
    .label = "zoom11",
    .back = "main2",
    .spot = ladderSpot,
    .objects = {pickUp("mc11", {screwdriverTaken, 1}, screwdriver)},
    .looks = {warningLamp},
    .hints = {{screwdriverTaken < 1, freeMark("mc11")}, {otherwise, backMark()}},
};

const View fuseBoxView{
    .label = "zoom12",
    .back = "main2",
    .spot = fuseBoxSpot,
    .objects = {fuseBox},
    .looks = {warningLamp, copyOf(locker)},
    .hints = {
        {fuseBoxSteps == 0, firstOf({{screwdriverTaken < 1, glowOnSpot(ladderSpot)},
                                     {otherwise, useItem(screwdriver)}})},
        {fuseBoxSteps == 1, firstOf(toTheDiagram + HintTable{{fuseTaken < 1, glowOnSpot(chestSpot)},
                                                              {otherwise, useItem(fuse)}})},
        {fuseBoxSteps == 2, freeMark("mc12.grip")},
        {otherwise, backMark()},
    },
};

const View leverView{
    .label = "zoom13",
    .back = "main2",
    .spot = leverSpot,
    .objects = {leverFrame},
    .looks = {frameOnce(fuseBoxSteps >= 3, "lamps", 2)},
    .hints = {
        {leverFrameSteps < 2, firstOf(toTheDiagram + HintTable{{!finished(toolChest), glowOnSpot(chestSpot)},
                                                        {fuseBoxSteps < 3, glowOnSpot(fuseBoxSpot)},
                                                        {otherwise, useItem(lever)}})},
        {otherwise, backMark()},
    },
};

const View ending{.label = "zoom45", .onEnter = {tell(endtext)}};

// clang-format on

} // namespace

std::vector<View> platformViews() {
    return {platform,  roses,  trunkView,   dialPuzzle, ticketView, lockerView,
            chestView, ladder, fuseBoxView, leverView,  ending};
}

} // namespace qm::level06

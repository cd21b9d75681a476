// The first room: receipt, cash box, filing cabinet, tool locker, and the steel door.

#include "levels/level10/lever_board.hpp"
#include "levels/level10/progress.hpp"

namespace qm::level10 {
namespace {

// clang-format off

// Wheels start at 0, so a frame is its digit and one. 5 pencils, 2 ink bottles, 9 clips, 4 stamps.
const SceneObject cashBox{"mc2", {
    {"a1", AwaitTap{{puzzle2, 1}}},
    {"a2", CodeLock{{puzzle2, 2}, {6, 3, 10, 5}, "metal", ipuzzle1 >= 1}},
    {"a3", OfferItem{{puzzle2, 3}, key, "pt"}},
}};

const SceneObject cabinet{"mc3", {
    {"a1", AwaitDrop{{puzzle3, 1}, key, Cue("keyins").followedBy("slide", 300ms)}},
    {"a2", OfferItem{{puzzle3, 2}, file, "pt"}},
}};

// The blueprint has bulb, cog, bolt and plug, which the chart makes 7 3 0 6.
const SceneObject locker{"mc6", {
    {"a1", onlyIf(ipuzzle3 >= 1 && ipuzzle4 >= 1, advance({puzzle5A, 1}))},
    {"a1", CodeLock{{puzzle6, 1}, {8, 4, 1, 7}, "metal", puzzle5A >= 1}},
    {"a2", OfferItem{{puzzle6, 2}, handle, "pt"}},
}};

const SceneObject spindle{"mc7", {
    {"a1", AwaitDrop{{puzzle7, 1}, handle, Cue("bonehit").followedBy("rott", 100ms)}},
    {"a2", AwaitTap{{puzzle7, 2}, "rotat"}},
    {"a3", onlyIf(puzzle7 < 5, goTo("zoom41"))},
    {"a3", advance({puzzle41, 1})},
    {"a3", goTo("main1")},
}};

const SceneObject door{"door1", {
    {"a1", PlayOn{{puzzle7, 1}, never}}, // the handle is fitted in the close-up
    {"a2", PlayOn{{puzzle7, 6}, puzzle7 >= 5, "finaldoor"}},
}};

const HintTable toTheReceipt{{puzzle1 < 1, glowOnSpot(typewriterSpot)}, {ipuzzle1 < 1, useItem(receipt)}};
const HintTable toTheKey = toTheReceipt + HintTable{{puzzle2 < 3, glowOnSpot(cashBoxSpot)}};
const HintTable toTheLockerCode = HintTable{
    {puzzle5 < 1, glowOnSpot(noticeSpot)},
    {ipuzzle4 < 1, useItem(chart)},
    {puzzle4 < 1, glowOnSpot(basketSpot)},
} + toTheKey + HintTable{
    {puzzle3 < 2, glowOnSpot(cabinetSpot)},
    {ipuzzle2 < 2, useItem(file)},
    {ipuzzle3 < 1, useItem(upperHalf)},
};

const View office{
    .label = "main1",
    .objects = {door},
    .looks = {
        copyOf(cashBox),
        copyOf(cabinet),
        copyOf(locker),
        hiddenOnce(puzzle1 >= 1, "mc1"),
        hiddenOnce(puzzle4 >= 1, "mc4"),
        hiddenOnce(puzzle5 >= 1, "mc5"),
        hiddenOnce(puzzle1 >= 1, "zoom1"),
        hiddenOnce(finished(cashBox), "zoom2"),
        hiddenOnce(finished(cabinet), "zoom3"),
        hiddenOnce(puzzle4 >= 1, "zoom4"),
        hiddenOnce(puzzle5 >= 1, "zoom5"),
        hiddenOnce(finished(locker), "zoom6"),
        hiddenOnce(finished(door), "zoom7"),
        shownWhile(at("door1", "a3"), "main2"),
    },
    .onEnter = {tell(starttext)},
    .hints = {
        {puzzle1 >= 1 && ipuzzle1 < 1, useItem(receipt)},
        {puzzle3 >= 2 && ipuzzle2 < 2, useItem(file)},
        {ipuzzle2 >= 2 && puzzle4 >= 1 && ipuzzle3 < 1, useItem(upperHalf)},
        {puzzle5 >= 1 && ipuzzle4 < 1, useItem(chart)},
        {always, scanSpots()},
        {otherwise, backMark()},
    },
    .wayOut = "main2",
};

/// A close-up with nothing in it but a paper to take.
View paperAt(std::string_view label, Spot spot, std::string_view clip, Counter taken, ItemId paper) {
    return {
        .label = label,
        .back = "main1",
        .spot = spot,
        .objects = {pickUp(clip, {taken, 1}, paper)},
        .hints = {{taken < 1, freeMark(clip)}, {otherwise, backMark()}},
    };
}

const View cashBoxView{
    .label = "zoom2",
    .back = "main1",
    .spot = cashBoxSpot,
    .objects = {cashBox},
    .hints = {
        {puzzle2 < 1, freeMark("mc2")},
        {puzzle2 < 2, firstOf(toTheReceipt + HintTable{{otherwise, picture(201, "cash_box")}})},
        {puzzle2 < 3, freeMark("mc2.pt")},
        {otherwise, backMark()},
    },
};

const View cabinetView{
    .label = "zoom3",
    .back = "main1",
    .spot = cabinetSpot,
    .objects = {cabinet},
    .hints = toTheKey + HintTable{
        {puzzle3 < 1, useItem(key)},
        {puzzle3 < 2, freeMark("mc3.pt")},
        {otherwise, backMark()},
    },
};

const View lockerView{
    .label = "zoom6",
    .back = "main1",
    .spot = lockerSpot,
    .objects = {locker},
    .hints = toTheLockerCode + HintTable{
        {puzzle6 < 1, picture(202, "locker")},
        {puzzle6 < 2, freeMark("mc6.pt")},
        {otherwise, backMark()},
    },
};

const View doorView{
    .label = "zoom7",
    .back = "main1",
    .spot = doorSpot,
    .objects = {spindle},
    .hints = toTheLockerCode + HintTable{
        {puzzle6 < 2, glowOnSpot(lockerSpot)},
        {puzzle7 < 1, useItem(handle)},
        {puzzle7 < 2, freeMark("mc7")},
    },
};

const View leverPuzzle{
    .label = "zoom41",
    .back = "main1",
    .puzzle = Puzzle{.clip = "puz41", .board = board<LeverBoard>(doorPins()), .solved = {puzzle7, 3},
                     .returnTo = "zoom7", .videoID1 = 1, .rules = "lever_rules"},
    .hints = {{always, picture(401, "levers")}},
};

} // namespace

std::vector<View> officeViews() {
    return {
        office,
        paperAt("zoom1", typewriterSpot, "mc1", puzzle1, receipt),
        cashBoxView,
        cabinetView,
        paperAt("zoom4", basketSpot, "mc4", puzzle4, lowerHalf),
        paperAt("zoom5", noticeSpot, "mc5", puzzle5, chart),
        lockerView,
        doorView,
        leverPuzzle,
    };
}

// clang-format on

} // namespace qm::level10

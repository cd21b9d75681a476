// The hall: the locker holds the screwdriver; the claw gives a fuse for the owl, and the owl the code of the
// staff door.

#include "levels/level12/progress.hpp"
#include "levels/level12/rooms.hpp"

namespace qm::level12 {

// clang-format off

HintTable toTheScrewdriver() {
    return toTheKey() + HintTable{{puzzle3 < 2, glowOnSpot(lockerSpot)}};
}

namespace {

AwaitDrop eitherCoin(Step step) {
    return {.step = step, .item = firstCoin, .sound = "hintsnd", .orItem = secondCoin};
}

const SceneObject locker{"mc3", {
    {"a1", AwaitDrop{{puzzle3, 1}, key, "boxopen"}},
    {"a2", OfferItem{{puzzle3, 2}, screwdriver, "obj4"}},
}};

const SceneObject claw{"mc5", {
    {"a1", eitherCoin({puzzle5, 1})},
    {"a2", OfferItem{{puzzle5, 2}, fuse, "obj7"}},
}};

const SceneObject owl{"mc6", {
    {"a1", AwaitDrop{{puzzle6, 1}, fuse, "hintsnd"}},
    {"a2", eitherCoin({puzzle6, 2})},
    {"a3", OfferItem{{puzzle6, 3}, cluePaper, "obj8"}},
}};

const SceneObject staffDoor{"mc7", {
    {"a1", AwaitTap{{puzzle7, 1}}},
    {"a2", CodeLock{{puzzle7, 2}, {3, 7, 2, 5, 4, 6}, "boxopen", ipuzzle2 >= 1}},
}};

const HintTable toTheCoins = toTheScrewdriver() + HintTable{{puzzle4 < 5 || ipuzzle4 < 1, glowOnSpot(changerSpot)}};
const HintTable toTheFuse = toTheCoins + HintTable{{puzzle5 < 2, glowOnSpot(clawSpot)}};
/// Bought together with the second coin's hint, whose id this is.
const HintRule readCluePaper{puzzle6 >= 3 && ipuzzle2 < 1, useItem(cluePaper).paidAs(106)};

const View hall{
    .label = "main2",
    .looks = {
        copyOf(locker),
        copyOf(claw),
        copyOf(owl),
        copyOf(staffDoor),
        hiddenOnce(finished(locker), "zoom3"),
        hiddenOnce(finished(claw), "zoom5"),
        hiddenOnce(finished(owl), "zoom6"),
        hiddenOnce(finished(staffDoor), "zoom7"),
        shownWhile(finished(staffDoor), "main3"),
    },
    .hints = {
        readCluePaper,
        {puzzle3 >= 2 && puzzle4 < 5 && ipuzzle4 < 1, backMark()},
        {always, scanSpots()},
        {otherwise, freeMark("main3")},
    },
    .wayOut = "main1",
};

const View lockerView{
    .label = "zoom3",
    .back = "main2",
    .spot = lockerSpot,
    .objects = {locker},
    .looks = {copyOf(claw)},
    .onEnter = {onlyIf(puzzle3 < 1, say("missing"))},
    .hints = toTheKey() + HintTable{
        {puzzle3 < 1, useItem(key).paidAs(102)},
        {puzzle3 < 2, freeMark("mc3.obj4")},
        {otherwise, backMark()},
    },
};

const View clawView{
    .label = "zoom5",
    .back = "main2",
    .spot = clawSpot,
    .objects = {claw},
    .looks = {copyOf(locker), copyOf(owl)},
    .onEnter = {onlyIf(puzzle5 < 1, say("needs_coin"))},
    .hints = {
        {puzzle5 >= 2, backMark()},
        {puzzle5 >= 1, freeMark("mc5.obj7")},
        {held(secondCoin), useItem(secondCoin)},
        {held(firstCoin), useItem(firstCoin).paidAs(124)},
        {otherwise, firstOf(toTheCoins)},
    },
};

const View owlView{
    .label = "zoom6",
    .back = "main2",
    .spot = owlSpot,
    .objects = {owl},
    .looks = {copyOf(claw), copyOf(staffDoor)},
    .onEnter = {onlyIf(puzzle6 < 2, say("missing"))},
    .hints = {
        {puzzle6 >= 3, backMark()},
        {puzzle6 >= 2, freeMark("mc6.obj8")},
        {puzzle6 >= 1 && held(firstCoin), useItem(firstCoin).paidAs(250)},
        {puzzle6 >= 1 && held(secondCoin), useItem(secondCoin).paidAs(251)},
        {held(fuse), useItem(fuse).paidAs(105)},
        {otherwise, firstOf(toTheFuse)},
    },
};

const View cluePaperView{
    .label = "iner2",
    .onEnter = {advance({ipuzzle2, 1})},
    .hints = {{openedFrom("zoom7"), backMark()}, {puzzle7 < 2, glowOnSpot(staffDoorSpot)}},
};

const View staffDoorView{
    .label = "zoom7",
    .back = "main2",
    .spot = staffDoorSpot,
    .objects = {staffDoor},
    .looks = {copyOf(owl), shownWhile(at("mc7", "a3"), "main3")},
    .hints = {
        {puzzle7 < 1, freeMark("mc7")},
        {puzzle7 < 2, firstOf(toTheFuse + HintTable{
            {puzzle6 < 3, glowOnSpot(owlSpot)},
            readCluePaper,
            {otherwise, picture(202, "staff_door_code")},
        })},
        {otherwise, freeMark("main3")},
    },
};

} // namespace

// clang-format on

std::vector<View> hallViews() {
    return {hall, lockerView, clawView, owlView, cluePaperView, staffDoorView};
}

} // namespace qm::level12

// The lookout. One battery wakes the switchboard and the other the winch; with both running, the lock of
// the cable car's gate can be worked.

#include "levels/level11/hints.hpp"
#include "levels/level11/views.hpp"

namespace qm::level11 {
namespace {

/// A machine with its battery in leads to its puzzle and, once that is done, back out to the scene.
Action leadOn(std::string_view puzzleView, Condition running, Step cameBack) {
    return [=](Level& level) {
        if (!running(level))
            return level.goTo(puzzleView);
        level.advance(cameBack);
        level.goTo("main3");
    };
}

// clang-format off

const Condition switchboardRunning = puzzle13 >= 4;
const Condition winchRunning = puzzle14 >= 5;
const Condition powered = switchboardRunning && winchRunning;

const SceneObject hangingBag = pickUp("mc8", {puzzle8, 1}, bag);
const SceneObject leaningBoard = pickUp("mc9", {puzzle9, 1}, mapBoard);

const SceneObject cabinet{"mc11", {
    {"a1", AwaitDrop{{puzzle11, 1}, leafKey, "keyhit"}},
    {"a2", OfferItem{{puzzle11, 2}, magnifier, "pt"}},
}};

const SceneObject locker{"mc12", {
    {"a1", AwaitTap{{puzzle12, 1}, "dustbin"}},
    {"a2", CodeLock{{puzzle12, 2}, {5, 4, 3, 2}, "boxopen", ipuzzle8 >= 1}},
    {"a3", OfferItem{{puzzle12, 3}, torch, "pt"}},
}};

const SceneObject switchboard{"mc13", {
    {"a1", AwaitDrop{{puzzle13, 1}, blockBattery, "bonehit"}},
    {"a2", leadOn("zoom41", switchboardRunning, {puzzle41, 1})},
}};

const SceneObject winch{"mc14", {
    {"a1", AwaitTap{{puzzle14, 1}, "dustbin"}},
    {"a2", AwaitDrop{{puzzle14, 2}, roundBattery, "bonehit"}},
    {"a3", leadOn("zoom42", winchRunning, {puzzle42, 1})},
}};

} // namespace

std::vector<View> lookoutViews() {
    return {{
        .label = "main3",
        .looks = {
            copyOf(hangingBag), hiddenOnce(finished(hangingBag), "zoom8"),
            copyOf(leaningBoard), hiddenOnce(finished(leaningBoard), "zoom9"),
            copyOf(cabinet), hiddenOnce(finished(cabinet), "zoom11"),
            copyOf(locker), hiddenOnce(finished(locker), "zoom12"),
            copyOf(switchboard), hiddenOnce(switchboardRunning, "zoom13"),
            copyOf(winch), hiddenOnce(winchRunning, "zoom14"),
            shownWhile(switchboardRunning, "switchboardLamp"), shownWhile(winchRunning, "winchLamp"),
            shownWhile(powered, "zoom43"), hiddenOnce(powered, "zm45A"),
            frameOnce(puzzle15 >= 3, "mc15", "a2"), shownWhile(puzzle15 >= 3, "zoom45"),
        },
        .messages = {{"zm45A", always, "gate_shut"}},
        .onEnter = {tell(midtext)},
        .hints = lookoutHints(),
        .wayOut = "main1",
    }, {
        .label = "zoom8",
        .back = "main3",
        .spot = bagSpot,
        .objects = {hangingBag},
        .hints = {{puzzle8 < 1, freeMark("mc8")}, {otherwise, backMark()}},
    }, {
        .label = "zoom9",
        .back = "main3",
        .spot = boardSpot,
        .objects = {leaningBoard},
        .hints = {{puzzle9 < 1, freeMark("mc9")}, {otherwise, backMark()}},
    }, {
        .label = "zoom11",
        .back = "main3",
        .spot = cabinetSpot,
        .objects = {cabinet},
        .hints = {
            {puzzle11 < 1, chain({takeCard, takeRedKey, readCard, takeShortStick, takeTrowelhead, makeTrowel,
                                  digUpKey},
                                 useItem(leafKey))},
            {puzzle11 < 2, freeMark("mc11.pt")},
            {otherwise, backMark()},
        },
    }, {
        .label = "zoom12",
        .back = "main3",
        .spot = lockerSpot,
        .objects = {locker},
        .hints = {
            {puzzle12 < 1, freeMark("mc12")},
            {puzzle12 < 2, chain({takeCard, takeRedKey, readCard, takeAxehead, takeLongStick, takeShortStick,
                                  takeTrowelhead, makeAxe, makeTrowel, takeHammer, makeLadder, raiseLadder,
                                  takeBag, takeBanana, takeBottle, takeBoard, readBoard, takeOpener,
                                  takeRing, takeMagnifier, readRing},
                                 picture(203, "locker_code"))},
            {puzzle12 < 3, freeMark("mc12.pt")},
            {otherwise, backMark()},
        },
    }, {
        .label = "zoom13",
        .back = "main3",
        .spot = switchboardSpot,
        .objects = {switchboard},
        .hints = {{puzzle13 < 1, chain({takeBag, takeBlockBattery}, useItem(blockBattery))}},
    }, {
        .label = "zoom14",
        .back = "main3",
        .spot = winchSpot,
        .objects = {winch},
        .hints = {
            {puzzle14 < 1, freeMark("mc14")},
            {puzzle14 < 2, chain({takeCard, takeRedKey, readCard, takeAxehead, takeLongStick, takeShortStick,
                                  takeTrowelhead, makeAxe, takeHammer, makeLadder, raiseLadder, takeBag,
                                  takeBanana, takeBottle, takeBoard, readBoard, makeTrowel, digUpKey,
                                  takeOpener, takeRing, takeMagnifier, readRing, takeTorch, takeRoundBattery},
                                 useItem(roundBattery))},
        },
    }, {
        .label = "zoom45", // aboard the cable car
        .back = "main1",
        .onEnter = {tell(endtext)},
    }};
}

// clang-format on

} // namespace qm::level11

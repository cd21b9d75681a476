// The foyer: the notepad gives the code of the key box, and the change machine, once mended, two coins.

#include "levels/level12/circuit_board.hpp"
#include "levels/level12/progress.hpp"
#include "levels/level12/rooms.hpp"

namespace qm::level12 {

// clang-format off

Condition notepadUnread() {
    return ipuzzle1 < 2 && puzzle2 < 2;
}

HintTable toTheKey() {
    return {
        {puzzle1 < 1, glowOnSpot(counterSpot)},
        {notepadUnread(), useItem(notepad).paidAs(107)},
        {puzzle2 < 3, glowOnSpot(keyBoxSpot)},
    };
}

namespace {

const SceneObject notepadOnCounter = pickUp("obj2", {puzzle1, 1}, notepad);

const SceneObject keyBox{"mc2", {
    {"a1", AwaitTap{{puzzle2, 1}}},
    {"a2", CodeLock{{puzzle2, 2}, {2, 3, 5, 3}, "boxopen", ipuzzle1 >= 1}},
    {"a3", OfferItem{{puzzle2, 3}, key, "obj3"}},
}};

const SceneObject changer{"mc4", {
    {"a1", AwaitDrop{.step = {puzzle4, 1}, .item = screwdriver, .sound = "hintsnd", .keepsItem = true}},
    {"a2", AwaitTap{{puzzle4, 2}, clickSound, "hit"}},
    {"a3", PlayOn{{puzzle4, 3}, never}}, // the circuits take this step
    {"a4", say("needs_cash")},
    {"a4", AwaitDrop{{puzzle4, 4}, cash, "slide"}},
    {"a5", OfferItem{{puzzle4, 5}, firstCoin, "obj5"}},
    {"a5", OfferItem{{ipuzzle4, 1}, secondCoin, "obj6", {}}},
}};

const SceneObject swingDoors{"door1", {{"a1", AwaitTap{{ipuzzle3, 1}}}}};

// The fortune owl seen through the doors sleeps until its fuse is in, as it does in the hall.
Look owlAsleep() {
    return shownWhile(puzzle6 < 1, "door1.lids");
}

const View foyer{
    .label = "main1",
    .objects = {swingDoors},
    .looks = {
        copyOf(notepadOnCounter),
        copyOf(keyBox),
        copyOf(changer),
        hiddenOnce(finished(notepadOnCounter), "zoom1"),
        hiddenOnce(finished(keyBox), "zoom2"),
        hiddenOnce(finished(changer), "zoom4"),
        shownWhile(puzzle4 == 2, "zoom41"),
        shownWhile(at("door1", "a2"), "main2"),
        owlAsleep(),
    },
    .onEnter = {onlyIf(puzzle4 == 3, say("needs_cash")), tell(starttext)},
    .hints = {
        {puzzle1 >= 1 && notepadUnread(), useItem(notepad).paidAs(107)},
        {puzzle2 >= 3 && puzzle3 < 2, backMark()},
        {always, scanSpots()},
        {otherwise, backMark()},
    },
    .wayOut = "door1",
};

const View counterView{
    .label = "zoom1",
    .back = "main1",
    .spot = counterSpot,
    .objects = {notepadOnCounter},
    .hints = {{puzzle1 < 1, freeMark("obj2")}, {otherwise, backMark()}},
};

const View notepadView{
    .label = "iner1",
    .objects = {
        {"imc1", {
            {"a1", AwaitTap{{ipuzzle1, 1}}},
            {"a2", AwaitTap{{ipuzzle1, 2}}},
        }},
    },
    .hints = {
        {ipuzzle1 < 2, freeMark("imc1")},
        {openedFrom("zoom2"), backMark()},
        {puzzle2 < 3, glowOnSpot(keyBoxSpot)},
    },
};

const View keyBoxView{
    .label = "zoom2",
    .back = "main1",
    .spot = keyBoxSpot,
    .objects = {keyBox},
    .looks = {copyOf(swingDoors), owlAsleep()},
    .hints = {
        {puzzle2 < 1, freeMark("mc2")},
        {notepadUnread(), firstOf(toTheKey())},
        {puzzle2 < 2, picture(201, "key_box_code")},
        {puzzle2 < 3, freeMark("mc2.obj3")},
        {otherwise, backMark()},
    },
};

const View changerView{
    .label = "zoom4",
    .back = "main1",
    .spot = changerSpot,
    .objects = {changer},
    .looks = {copyOf(swingDoors), owlAsleep(), shownWhile(at("mc4", "a3"), "zoom41")},
    .onEnter = {onlyIf(puzzle4 < 1, say("missing"))},
    .hints = {
        {puzzle4 < 1, firstOf(toTheKey() + HintTable{
            {ipuzzle3 < 1, backMark().from("main1")},
            {puzzle3 < 2, glowOnSpot(lockerSpot)},
            {otherwise, useItem(screwdriver).paidAs(108)},
        })},
        {puzzle4 < 2, freeMark("mc4.hit")},
        {puzzle4 < 3, freeMark("zoom41")},
        {puzzle4 < 4, useItem(cash).paidAs(103)},
        {puzzle4 < 5, freeMark("mc4.obj5")},
        {ipuzzle4 < 1, freeMark("mc4.obj6")},
        {otherwise, backMark()},
    },
};

const View circuitPuzzle{
    .label = "zoom41",
    .back = "main1",
    .puzzle = Puzzle{
        .clip = "puz41",
        .board = board<CircuitBoard>(),
        .solved = {puzzle4, 3},
        .returnTo = "zoom4",
        .videoID1 = 1,
        .rules = "circuit_rules",
        .countsReward = false,
        .resetSound = "puz1",
        .rulesBand = RulesBand::bottom,
    },
    .hints = {{always, picture(401, "circuits")}},
};

} // namespace

// clang-format on

std::vector<View> foyerViews() {
    return {foyer, counterView, notepadView, keyBoxView, changerView, circuitPuzzle};
}

} // namespace qm::level12

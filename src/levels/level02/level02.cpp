// The post office. Sardines from the mail sack lure the cat off a crank, which uncovers the code of the
// safe; the stamp cabinet has the key of the ledger inside it.

#include "level/rules.hpp"
#include "levels/puzzles/swap_board.hpp"

namespace qm {
namespace {

enum ItemId { scissors = 1, sardines, crank, ledgerKey };
enum Spot { sorterSpot = 1, safeSpot, stampSpot, cabinetSpot, scissorsSpot };

constexpr Counter puzzle1{"puzzle1"}; // 1 scissors taken
constexpr Counter puzzle2{"puzzle2"}; // 1 sack cut open, 2 sardines taken
constexpr Counter puzzle3{"puzzle3"}; // 1 cat fed, 2 crank taken
constexpr Counter puzzle4{"puzzle4"}; // 1 shutter wound up
constexpr Counter puzzle5{"puzzle5"}; // 1 safe open, 2 ledger open, 3 seal found
constexpr Counter puzzle6{"puzzle6"}; // 1 stamp in order, 2 reward begun, 3 left
constexpr Counter puzzle7{"puzzle7"}; // 1 key taken

// clang-format off

const SceneObject sack{"sack", {
    {"a1", AwaitDrop{{puzzle2, 1}, scissors, "snip"}},
    {"a2", OfferItem{{puzzle2, 2}, sardines, "mc"}},
}};

const SceneObject cat{"cat", {
    {"a1", AwaitDrop{{puzzle3, 1}, sardines, "cat"}},
    {"a2", OfferItem{{puzzle3, 2}, crank, "mc"}},
}};

const SceneObject sorter{"sorter", {
    {"a1", AwaitDrop{{puzzle4, 1}, crank, "shutter"}},
}};

// The wheels start at 0, so these frames show 4, 2 and 5: the letters under the anchor, crown and horn.
const SceneObject safe{"safe", {
    {"a1", CodeLock{{puzzle5, 1}, {5, 3, 6}, "safeopen", puzzle4 >= 1}},
    {"a2", AwaitDrop{{puzzle5, 2}, ledgerKey, "clasp"}},
    {"a3", say("find_seal")},
    {"a3", AwaitTap{{puzzle5, 3}, "found", "seal"}},
    {"a4", tell(endtext)},
}};

const Look cabinetFront = frameOnce(puzzle6 >= 1, "cabinet", "a2");

const SwapPuzzle stampTiles{
    .pieces = { 7, 12,  9,  6,
               11,  4,  1, 10,
                3,  8,  5,  2},
    .goals = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
};

const View office{
    .label = "main1",
    .objects = {pickUp("scissors", {puzzle1, 1}, scissors), sack, cat, sorter},
    .looks = {
        copyOf(safe),
        cabinetFront,
        shownWhile(puzzle6 >= 1 && puzzle7 < 1, "keyOnHook"),
        shownWhile(puzzle6 < 1, "zoom3"),
        shownWhile(puzzle6 >= 1, "zoom4"),
    },
    .messages = {
        {"sack", puzzle2 < 1, "knot"},
        {"cat", puzzle3 < 1, "cat"},
    },
    .onEnter = {tell(starttext)},
    .hints = {
        {puzzle1 < 1, glowOnSpot(scissorsSpot, "main1", "scissors")},
        {puzzle2 < 1, useItem(scissors)},
        {puzzle2 < 2, freeMark("sack.mc")},
        {puzzle3 < 1, useItem(sardines)},
        {puzzle3 < 2, freeMark("cat.mc")},
        {always, scanSpots()},
        {otherwise, noHintNotice()},
    },
};

const View pigeonholes{
    .label = "zoom1",
    .back = "main1",
    .spot = sorterSpot,
    .seen = puzzle4 >= 1,
    .objects = {sorter},
    .looks = {cabinetFront, copyOf(cat)},
    .messages = {{"sorter", puzzle4 < 1, "shutter"}},
    .hints = {{held(crank), useItem(crank)}, {otherwise, backMark()}},
};

const View safeView{
    .label = "zoom2",
    .back = "main1",
    .spot = safeSpot,
    // The scan passes over a ledger that still wants its key, and so leads to the cabinet.
    .seen = (puzzle5 == 1 && !held(ledgerKey)) || puzzle5 >= 2,
    .objects = {safe},
    .looks = {shownWhile(at("safe", "a3"), "otherSeals")},
    .messages = {
        {"safe.ledger", at("safe", "a2"), "locked"},
        {"otherSeals", always, "find_seal"},
    },
    .hints = {
        {puzzle4 < 1, backMark()},
        {puzzle5 < 1, picture(201, "safe_code")},
        {held(ledgerKey), useItem(ledgerKey)},
        {puzzle5 == 2, freeMark("safe.seal")},
        {otherwise, backMark()},
    },
};

const View stampPuzzle{
    .label = "zoom3",
    .back = "main1",
    .spot = stampSpot,
    .puzzle = Puzzle{
        .clip = "stamp",
        .board = board<SwapBoard>(stampTiles, SwapStyle{.sound = "tile", .travel = 250ms}),
        .solved = {puzzle6, 1},
        .returnTo = "zoom4",
        .rules = "stamp_rules",
        .reward = "reward",
    },
    .hints = {{always, picture(202, "stamp")}},
};

const View openCabinet{
    .label = "zoom4",
    .back = "main1",
    .spot = cabinetSpot,
    .seen = puzzle7 >= 1,
    .objects = {pickUp("key", {puzzle7, 1}, ledgerKey)},
    .hints = {{puzzle7 < 1, freeMark("key")}, {otherwise, backMark()}},
};

const View objectives{.label = "zoom45", .back = "main1", .recorded = false};

} // namespace

LevelDefinition GameMc_2() {
    return {
        .number = 2,
        .items = {{scissors, "scissors"}, {sardines, "sardines"}, {crank, "crank"}, {ledgerKey, "key"}},
        .views = {office, pigeonholes, safeView, stampPuzzle, openCabinet, objectives},
        .milestones = {
            .each = {puzzle1 >= 1, puzzle2 >= 2, puzzle3 >= 2, puzzle4 >= 1, puzzle5 >= 1, puzzle6 >= 1,
                     puzzle7 >= 1, puzzle5 >= 2},
            .percentEach = 12,
            .complete = puzzle5 >= 3,
        },
        .habits = {.skip = SkipRoute::skipThisPuzzle, .scenesHidingMessage = 0},
    };
}

// clang-format on

} // namespace qm

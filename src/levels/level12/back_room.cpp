// The back room: the cupboard holds the remote, the television shows the code of the chest, and the chest's
// gear and the card from the coat open the safe.

#include "levels/level12/disc_board.hpp"
#include "levels/level12/progress.hpp"
#include "levels/level12/rooms.hpp"
#include "levels/level12/token_board.hpp"

namespace qm::level12 {
namespace {

// clang-format off

const SceneObject cupboard{"mc8", {
    {"a1", PlayOn{{puzzle2A, 1}, puzzle8 >= 1, "keybox"}},
    {"a2", OfferItem{{puzzle8, 2}, remote, "obj9"}},
}};

const SceneObject television{"mc9", {
    {"a1", AwaitDrop{{puzzle9, 1}, remote, "hintsnd"}},
    {"a2", AwaitTap{{puzzle9, 2}}},
}};

const SceneObject chest{"mc10", {
    {"a1", AwaitTap{{puzzle10, 1}}},
    {"a2", CodeLock{{puzzle10, 2}, {2, 10, 10, 7}, "boxopen", puzzle9 >= 1}},
    {"a3", OfferItem{{puzzle10, 3}, gear, "obj10"}},
}};

const SceneObject cardInCoat = pickUp("obj11", {puzzle11, 1}, card);

const SceneObject safe{"mc12", {
    {"a1", AwaitDrop{{puzzle12, 1}, screwdriver, "hintsnd"}},
    {"a2", AwaitDrop{{puzzle12, 2}, gear, "hintsnd"}},
    {"a3", PlayOn{{puzzle12, 3}, never}}, // the discs take this step
    {"a4", say("missing")},
    {"a4", AwaitDrop{{puzzle12, 4}, card, "hintsnd"}},
    {"a5", OfferItem{{puzzle12, 5}, bag, "obj12"}},
}};

const HintRule takeRemote{puzzle8 < 2, glowOnSpot(cupboardSpot)};
/// The chest opens without the thump, and then the television's hot spot is gone.
const HintRule watchTelevision{puzzle9 < 2 && puzzle10 < 2, glowOnSpot(televisionSpot)};
const HintRule takeGear{puzzle10 < 3, glowOnSpot(chestSpot)};

const View backRoom{
    .label = "main3",
    .looks = {
        copyOf(cupboard),
        copyOf(television),
        copyOf(chest),
        copyOf(cardInCoat),
        copyOf(safe),
        hiddenOnce(finished(cupboard), "zoom8"),
        hiddenOnce(puzzle2A >= 1, "zoom42"),
        hiddenOnce(puzzle10 >= 2, "zoom9"),
        hiddenOnce(finished(chest), "zoom10"),
        hiddenOnce(finished(cardInCoat), "zoom11"),
        hiddenOnce(finished(safe), "zoom12"),
        shownWhile(puzzle12 == 2, "zoom43"),
    },
    .onEnter = {onlyIf(puzzle12 == 3, say("missing")), tell(starttext2)},
    .hints = {{always, scanSpots()}, {otherwise, backMark()}},
    .wayOut = "main2",
};

const View tokenPuzzle{
    .label = "zoom42",
    .back = "main3",
    .puzzle = Puzzle{
        .clip = "puz42",
        .board = board<TokenBoard>(),
        .solved = {puzzle8, 1},
        .returnTo = "zoom8",
        .videoID1 = 2,
        .rules = "token_rules",
        .countsReward = false,
        .resetSound = "puz2",
    },
    .hints = {{always, picture(402, "tokens")}},
};

const View cupboardView{
    .label = "zoom8",
    .back = "main3",
    .spot = cupboardSpot,
    .objects = {cupboard},
    .looks = {copyOf(television)},
    .hints = {{puzzle8 == 1, freeMark("mc8.obj9")}, {puzzle8 >= 2, backMark()}},
};

const View televisionView{
    .label = "zoom9",
    .back = "main3",
    .spot = televisionSpot,
    .seen = puzzle9 >= 2,
    .objects = {television},
    .looks = {copyOf(cupboard)},
    .onEnter = {onlyIf(puzzle9 < 1, say("missing"))},
    .hints = {
        takeRemote,
        {puzzle9 < 1, useItem(remote).paidAs(110)},
        {puzzle9 < 2, freeMark("mc9")},
        takeGear,
    },
};

const View chestView{
    .label = "zoom10",
    .back = "main3",
    .spot = chestSpot,
    .objects = {chest},
    .hints = {
        {puzzle10 < 1, freeMark("mc10")},
        takeRemote,
        watchTelevision,
        {puzzle10 < 2, picture(203, "chest_code")},
        {puzzle10 < 3, freeMark("mc10.obj10")},
        {otherwise, backMark()},
    },
};

const View coatView{
    .label = "zoom11",
    .back = "main3",
    .spot = coatSpot,
    .objects = {cardInCoat},
    .looks = {copyOf(cupboard)},
    .hints = {{puzzle11 < 1, freeMark("obj11")}, {otherwise, backMark()}},
};

const View safeView{
    .label = "zoom12",
    .back = "main3",
    .spot = safeSpot,
    .objects = {safe},
    .looks = {shownWhile(at("mc12", "a3"), "zoom43")},
    .onEnter = {onlyIf(puzzle12 < 2, say("missing"))},
    .hints = {
        {puzzle12 < 1, useItem(screwdriver).paidAs(111)},
        takeRemote,
        watchTelevision,
        takeGear,
        {puzzle12 < 2, useItem(gear).paidAs(12)},
        {puzzle12 < 3, freeMark("zoom43")},
        {puzzle11 < 1, glowOnSpot(coatSpot)},
        {puzzle12 < 4, useItem(card).paidAs(113)},
        {puzzle12 < 5, freeMark("mc12.obj12")},
        {otherwise, backMark()},
    },
};

const View discPuzzle{
    .label = "zoom43",
    .back = "main3",
    .puzzle = Puzzle{
        .clip = "puz43",
        .board = board<DiscBoard>(),
        .solved = {puzzle12, 3},
        .returnTo = "zoom12",
        .videoID1 = 3,
        .rules = "disc_rules",
        .countsReward = false,
        .resetSound = "puz1",
    },
    .hints = {{always, picture(403, "discs")}},
};

// clang-format on

} // namespace

std::vector<View> backRoomViews() {
    return {backRoom, tokenPuzzle, cupboardView, televisionView, chestView, coatView, safeView, discPuzzle};
}

} // namespace qm::level12

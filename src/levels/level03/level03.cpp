// The mill. The miller sleeps on his sack hoist, which only the wheel can bring down. His tally book gives
// the code of the chest, and the chest has the parts that set the water and the gears going.

#include "level/rules.hpp"

namespace qm {
namespace {

enum ItemId { sickle = 1, scoop, tallyBook, handwheel, cog };
enum Spot { wheelSpot = 1, sluiceSpot, binSpot, chestSpot, gearsSpot, sickleSpot };

constexpr Counter puzzle1{"puzzle1"};   // 1 sickle taken
constexpr Counter puzzle2{"puzzle2"};   // 1 weed cut, 2 scoop taken
constexpr Counter puzzle3{"puzzle3"};   // 1 flour scooped away, 2 tally book taken
constexpr Counter ipuzzle1{"ipuzzle1"}; // 1 tally book opened
constexpr Counter puzzle4{"puzzle4"};   // 1 chest open, 2 handwheel taken
constexpr Counter puzzle4A{"puzzle4A"}; // 1 cog taken
constexpr Counter puzzle5{"puzzle5"};   // 1 sluice open
constexpr Counter puzzle6{"puzzle6"};   // 1 cog fitted, 2 lever pulled, 3 hoist down

// clang-format off

const SceneObject weed{"weed", {
    {"a1", AwaitDrop{{puzzle2, 1}, sickle, "reap"}},
    {"a2", OfferItem{{puzzle2, 2}, scoop, "mc"}},
}};

const SceneObject bin{"bin", {
    {"a1", AwaitDrop{{puzzle3, 1}, scoop, "flour"}},
    {"a2", OfferItem{{puzzle3, 2}, tallyBook, "mc"}},
}};

const SceneObject book{"book", {
    {"a1", AwaitTap{{ipuzzle1, 1}, "page"}},
}};

// The wheels start at 0, so these frames show 8, 3 and 5: the weights of the sack, the loaf and the jug.
const SceneObject chest{"chest", {
    {"a1", CodeLock{{puzzle4, 1}, {9, 4, 6}, "chest", ipuzzle1 >= 1}},
    {"a2", OfferItem{{puzzle4, 2}, handwheel, "pt1"}},
    {"a2", OfferItem{{puzzle4A, 1}, cog, "pt2"}},
}};

const SceneObject sluice{"sluice", {
    {"a1", AwaitDrop{{puzzle5, 1}, handwheel, "sluice"}},
}};

const SceneObject gears{"gears", {
    {"a1", AwaitDrop{{puzzle6, 1}, cog, "cog"}},
    {"a2", AwaitTap{{puzzle6, 2}, "gears", "lever", puzzle5 >= 1}},
    {"a3", goTo("main2")},
}};

const SceneObject hoist{"hoist", {
    {"a1", PlayOn{{puzzle6, 3}, puzzle6 >= 2, "hoist"}},
    {"a2", tell(endtext)},
}};

const Look waterRuns = shownWhile(puzzle5 >= 1, "race");
const Look wheelTurns = playingOnce(puzzle5 >= 1, "wheel");

const HintRule readTheBook{held(tallyBook) && ipuzzle1 < 1, useItem(tallyBook)};
const HintTable sceneHints{readTheBook, {always, scanSpots()}, {otherwise, backMark()}};

const View yard{
    .label = "main1",
    .objects = {pickUp("sickle", {puzzle1, 1}, sickle)},
    .looks = {waterRuns, wheelTurns, copyOf(weed), copyOf(sluice)},
    .onEnter = {tell(starttext)},
    .hints = HintTable{{puzzle1 < 1, glowOnSpot(sickleSpot, "main1", "sickle")}} + sceneHints,
    .wayOut = "main2",
};

const View millFloor{
    .label = "main2",
    .objects = {hoist},
    .looks = {copyOf(gears), copyOf(bin), copyOf(chest)},
    .messages = {{"hoist.miller", puzzle6 < 2, "asleep"}, {"hoist.grille", puzzle6 < 2, "barred"}},
    .hints = sceneHints,
    .wayOut = "main1",
};

// A close-up counts as seen while there is nothing to do in it, so the scan leads to the next step.

const View wheelView{
    .label = "zoom1",
    .back = "main1",
    .spot = wheelSpot,
    .seen = puzzle2 >= 2,
    .objects = {weed},
    .looks = {waterRuns, wheelTurns},
    .messages = {{"weed", puzzle2 < 1, "weed"}, {"wheel", puzzle2 >= 2 && puzzle5 < 1, "dry"}},
    .hints = {{held(sickle), useItem(sickle)}, {puzzle2 == 1, freeMark("weed.mc")}, {otherwise, backMark()}},
};

const View sluiceView{
    .label = "zoom2",
    .back = "main1",
    .spot = sluiceSpot,
    .seen = !held(handwheel),
    .objects = {sluice},
    .messages = {{"sluice", puzzle5 < 1, "missing"}},
    .hints = {{held(handwheel), useItem(handwheel)}, {otherwise, backMark()}},
};

const View binView{
    .label = "zoom3",
    .back = "main2",
    .spot = binSpot,
    .seen = puzzle2 < 2 || puzzle3 >= 2,
    .objects = {bin},
    .messages = {{"bin", puzzle3 < 1, "buried"}},
    .hints = {{held(scoop), useItem(scoop)}, {puzzle3 == 1, freeMark("bin.mc")}, {otherwise, backMark()}},
};

const View chestView{
    .label = "zoom4",
    .back = "main2",
    .spot = chestSpot,
    .seen = ipuzzle1 < 1 || finished(chest),
    .objects = {chest},
    .hints = {
        readTheBook,
        {ipuzzle1 < 1, backMark()},
        {puzzle4 < 1, picture(201, "chest_code")},
        {puzzle4 < 2, freeMark("chest.pt1")},
        {puzzle4A < 1, freeMark("chest.pt2")},
        {otherwise, backMark()},
    },
};

const Condition leverIsReady = puzzle6 == 1 && puzzle5 >= 1;

const View gearsView{
    .label = "zoom5",
    .back = "main2",
    .spot = gearsSpot,
    .seen = !held(cog) && !leverIsReady,
    .objects = {gears},
    .messages = {{"gears", puzzle6 < 1, "missing"}, {"gears", puzzle6 == 1 && puzzle5 < 1, "dry"}},
    .hints = {{held(cog), useItem(cog)}, {leverIsReady, freeMark("gears.lever")}, {otherwise, backMark()}},
};

const View bookView{
    .label = "iner1",
    .objects = {book},
    .hints = {{ipuzzle1 < 1, freeMark("book")}, {otherwise, backMark()}},
};

const View objectives{.label = "zoom45", .back = "main1", .recorded = false};

} // namespace

LevelDefinition GameMc_3() {
    return {
        .number = 3,
        .items = {{sickle, "sickle"}, {scoop, "scoop"}, {tallyBook, "tally_book", "iner1", puzzle4 >= 1},
                  {handwheel, "handwheel"}, {cog, "cog"}},
        .views = {yard, millFloor, wheelView, sluiceView, binView, chestView, gearsView, bookView, objectives},
        .milestones = {
            .each = {puzzle1 >= 1, puzzle2 >= 2, puzzle3 >= 2, ipuzzle1 >= 1, puzzle4 >= 1, puzzle5 >= 1,
                     puzzle6 >= 1},
            .percentEach = 13,
            .complete = puzzle6 >= 2,
        },
        .habits = {.scenesHidingMessage = 2},
    };
}

// clang-format on

} // namespace qm

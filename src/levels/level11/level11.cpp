// The jungle camp. Tools from the camp make a ladder at the river; things from the lookout open what the
// river hides; and two batteries send the cable car down to the town.

#include "levels/level11/views.hpp"

namespace qm {

// clang-format off

LevelDefinition GameMc_11() {
    using namespace level11;
    return {
        .number = 11,
        .items = {
            {stone, "stone"},
            {.id = wallet, .name = "wallet", .innerView = "iner1", .usedUp = ipuzzle1 >= 2 && ipuzzle1A >= 1,
             .changed = ipuzzle1A >= 1, .changedPicture = emptyWalletPicture},
            {axehead, "axehead"},
            {.id = shortStick, .name = "stick", .innerView = "iner4", .usedUp = ipuzzle4 >= 2,
             .changed = ipuzzle4 >= 2, .changedPicture = usedShortStickPicture},
            {.id = longStick, .name = "stick", .innerView = "iner3", .usedUp = ipuzzle3 >= 2,
             .changed = ipuzzle3 >= 2, .changedPicture = usedLongStickPicture},
            {trowelhead, "trowelhead"},
            {hammer, "hammer"},
            {ladder, "ladder"},
            {opener, "opener"},
            {leafKey, "key"},
            {.id = bag, .name = "bag", .innerView = "iner5", .usedUp = ipuzzle5 >= 2 && ipuzzle5A >= 1,
             .changed = ipuzzle5 >= 1, .changedPicture = openBagPicture},
            {mapBoard, "board", "iner6", puzzle7 >= 2},
            {.id = bottle, .name = "bottle", .innerView = "iner7", .usedUp = ipuzzle7 >= 3,
             .changed = ipuzzle7 >= 2, .changedPicture = emptyBottlePicture},
            {magnifier, "magnifier"},
            {torch, "torch", "iner9", ipuzzle9 >= 2},
            {card, "card", "iner2", puzzle4 >= 2},
            {redKey, "key"},
            {axe, "axe"},
            {trowel, "trowel"},
            {banana, "banana"},
            {blockBattery, "battery"},
            {ring, "ring", "iner8", puzzle12 >= 2},
            {roundBattery, "battery"},
        },
        .views = joined({campViews(), riverViews(), lookoutViews(), innerViews(), puzzleViews()}),
        .milestones = {
            .each = {
                puzzle1 >= 1, puzzle2 >= 1, puzzle3 >= 1, puzzle4A >= 1 && puzzle4B >= 1 && puzzle4C >= 1,
                puzzle5 >= 2, puzzle6 >= 3, puzzle7A >= 2, puzzle7 >= 3, puzzle8 >= 1, puzzle9 >= 1,
                puzzle10 >= 2, puzzle11 >= 2, puzzle12 >= 3, puzzle13 >= 4, puzzle14 >= 5, puzzle15 >= 3,
                ipuzzle1 >= 2 && ipuzzle1A >= 1, ipuzzle2 >= 1, ipuzzle3 >= 2, ipuzzle4 >= 2,
                ipuzzle5 >= 2 && ipuzzle5A >= 1, ipuzzle6 >= 1, ipuzzle7 >= 3, ipuzzle8 >= 1, ipuzzle9 >= 2,
            },
            .percentEach = 4,
            .complete = puzzle15 >= 3,
        },
        .objectivesOpen = never,
        .deferredHintOrder = {wallet, card, longStick, shortStick, mapBoard},
        .habits = {.skip = SkipRoute::shopPopup, .releaseHidesMarks = true},
    };
}

// clang-format on

} // namespace qm

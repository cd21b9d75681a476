// The boathouse. A mended fuse box raises the workshop's shutter; on the dock, a mended winch lets the
// launch down the slip.

#include "levels/level08/level08.hpp"

namespace qm {

LevelDefinition GameMc_8() {
    using namespace level08;
    const View objectives{.label = "zoom45", .back = "main1", .recorded = false};

    // clang-format off
    return {
        .number = 8,
        .items = {
            {hook, "hook"}, {key, "key"}, {battery, "battery"}, {wire, "wire"},
            {.id = tape, .name = "tape", .usedUp = puzzle5 >= 5 && puzzle8 >= 1},
            {hammer, "hammer"}, {gear, "gear"}, {screwDriver, "screw_driver"},
        },
        .views = joined({workshopViews(), dockViews(), {objectives}}),
        .milestones = {
            .each = {puzzle11 >= 1, puzzle1 >= 2, puzzle2 >= 2, puzzle3 >= 1, puzzle21 >= 1 && puzzle22 >= 1,
                     puzzle25 >= 1, puzzle6 >= 2, puzzle7 >= 2, puzzle8 >= 3, puzzle27 >= 1},
            .percentEach = 9,
            .complete = puzzle27 >= 1,
        },
        .starLimits = {600, 900, 1200},
        .habits = {.scenesHidingMessage = 0, .scrollingHidesMarks = true},
    };
    // clang-format on
}

} // namespace qm

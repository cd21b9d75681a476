// The railway station. A ticket opens the gate of the hall; on the platform, a fuse and a lever open the
// door of the last train.

#include "levels/level06/progress.hpp"

namespace qm {

LevelDefinition GameMc_6() {
    using namespace level06;

    // clang-format off
    return {
        .number = 6,
        .items = {
            {tape, "tape"}, {gateTicket, "ticket"}, {lever, "lever"}, {fuse, "fuse"},
            {screwdriver, "screwdriver"}, {punchedTicket, "ticket", "iner1", diagramSeen >= 1},
        },
        .views = joined({hallViews(), platformViews()}),
        .milestones = {
            // Reading the punched ticket counts twice.
            .each = {tapeTaken >= 1, lineMapSeen >= 1, clocksSeen >= 1, lampPatternSeen >= 1,
                     machineSteps >= 6, gatePostSteps >= 2, rosesSeen >= 1, punchedTicketRead >= 1,
                     diagramSeen >= 1, fuseTaken >= 1, chestSteps >= 3, screwdriverTaken >= 1,
                     fuseBoxSteps >= 3, leverFrameSteps >= 2, punchedTicketRead >= 1},
            .percentEach = 6.7,
            .complete = carriageOpened >= 1,
        },
        .objectivesOpen = never,
        .habits = {.releaseHidesMarks = true},
    };
    // clang-format on
}

} // namespace qm

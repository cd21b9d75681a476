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
            {screwdriver, "screwdriver"}, {punchedTicket, "ticket", "iner1", puzzle9A >= 1},
        },
        .views = joined({hallViews(), platformViews()}),
        .milestones = {
            // Reading the punched ticket counts twice.
            .each = {puzzle1 >= 1, puzzle2 >= 1, puzzle3 >= 1, puzzle4A >= 1, puzzle5 >= 6, puzzle6 >= 2,
                     puzzle7 >= 1, puzzle10A >= 1, puzzle9A >= 1, puzzle8A >= 1, puzzle10 >= 3, puzzle11 >= 1,
                     puzzle12 >= 3, puzzle13 >= 2, puzzle10A >= 1},
            .percentEach = 6.7,
            .complete = puzzle14 >= 1,
        },
        .objectivesOpen = never,
        .habits = {.releaseHidesMarks = true},
    };
    // clang-format on
}

} // namespace qm

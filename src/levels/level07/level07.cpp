// The angler's house: through the tackle room into the snug, and out by its back door.

#include "levels/level07/progress.hpp"
#include "levels/level07/rooms.hpp"

namespace qm {
namespace {

std::vector<View> allViews() {
    const View objectives{.label = objectivesView, .back = "main1", .recorded = false};
    return joined({level07::tackleRoomViews(), level07::snugViews(), {objectives}});
}

} // namespace

// clang-format off

LevelDefinition GameMc_7() {
    using namespace level07;
    return {
        .number = 7,
        .items = {
            {stone, "stone"},
            {tackleBox, "box", "iner1", ipuzzle1 >= 2},
            {bareRod, "bare_rod", "iner2", ipuzzle2 >= 2},
            {piggyBank, "piggy_bank", "iner3", ipuzzle3 >= 2},
            {poster, "poster", "iner4", puzzle6 >= 2},
            {remote, "remote"},
            {ladder, "ladder"},
            {exitKey, "key"},
            {handle, "handle"},
            {mendedRod, "mended_rod"},
            {snugKey, "key"},
            {battery, "battery"},
            {alarmClock, "clock", "iner5", ipuzzle5 >= 2},
        },
        .views = allViews(),
        .milestones = {
            .each = {puzzle1 >= 1, puzzle2 >= 4, puzzle3 >= 1, puzzle4 >= 2, puzzle5 >= 1, puzzle6 >= 2,
                     puzzle7 >= 1, puzzle8 >= 1, puzzle9 >= 3, puzzle10 >= 4, puzzle11 >= 1, puzzle12 >= 1},
            .percentEach = 9,
            .complete = puzzle12 >= 1,
        },
        .starLimits = {600, 900, 1200},
        .habits = {.scenesHidingMessage = 0},
    };
}

// clang-format on

} // namespace qm

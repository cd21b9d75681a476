// The office. Papers lead from lock to lock and to the handle of the steel door; behind it the power must be
// restored, so that the terminal can tell the code of the safe with M.'s staff card.

#include "levels/level10/progress.hpp"

namespace qm {
namespace level10 {
namespace {

std::vector<View> views() {
    const View objectives{
        .label = objectivesView,
        .back = "main1",
        .onEnter = {onlyIf(puzzle14 >= 6, tell(endtext))},
    };
    return joined({{objectives}, officeViews(), computerRoomViews(), paperViews()});
}

} // namespace

Action endIfDone() {
    return onlyIf(puzzle14 >= 6, goTo(objectivesView));
}

} // namespace level10

// clang-format off
LevelDefinition GameMc_10() {
    using namespace level10;
    return {
        .number = 10,
        .items = {
            {receipt, "paper", "iner1", puzzle2 >= 2},
            {key, "key"},
            {file, "file", "iner2", ipuzzle2 >= 2},
            {lowerHalf, "paper"},
            {chart, "paper", "iner4", puzzle6 >= 1},
            {handle, "handle"},
            {fuse, "fuse"},
            {punchCard, "paper", "iner5", puzzle13 >= 5},
            {disk, "disk"},
            {staffCard, "paper"},
            {.id = upperHalf, .name = "paper", .innerView = "iner3", .usedUp = puzzle6 >= 1,
             .changed = ipuzzle3 >= 1, .changedPicture = joinedPlanPicture},
        },
        .views = views(),
        .milestones = {
            .each = {puzzle1 >= 1, puzzle2 >= 3, puzzle3 >= 2, puzzle4 >= 1, puzzle5 >= 1, puzzle6 >= 2,
                     puzzle7 >= 5, puzzle8 >= 3, puzzle9 >= 3, puzzle10 >= 1, puzzle11 >= 3 && puzzle11A >= 1,
                     puzzle12 >= 1, puzzle13 >= 5, puzzle14 >= 6, ipuzzle1 >= 1, ipuzzle2 >= 1, ipuzzle2 >= 2,
                     ipuzzle3 >= 1, ipuzzle4 >= 1, ipuzzle5 >= 1},
            .percentEach = 5,
            .complete = puzzle14 >= 6,
        },
        .habits = {.releaseHidesMarks = true},
        .onPlayStart = endIfDone(),
        .onItemLanded = endIfDone(),
    };
}
// clang-format on

} // namespace qm

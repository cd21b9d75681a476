// The garden party. A clockwork guard holds the clue to his own buttons; behind his gate, lanterns,
// a cake and an old photograph lead to the tune that starts the music machine.

#include "level/rules.hpp"
#include "levels/level05/progress.hpp"
#include "levels/level05/views.hpp"

namespace qm {

LevelDefinition GameMc_5() {
    using namespace level05;

    // clang-format off
    return {
        .number = 5,
        .items = {
            {scroll, "scroll", "iner1", puzzle2 >= 1},
            {paper, "paper", "iner2", puzzle3 >= 2},
            {pictureFrame, "frame", "iner3", puzzle4 >= 2},
        },
        .views = joined({gateViews(), gardenViews()}),
        .milestones = {
            .each = {puzzle1 >= 2, puzzle2 >= 1, puzzle3 >= 3, puzzle4 >= 3, puzzle5 >= 2, puzzle6 >= 2,
                     puzzle7 >= 1, ipuzzle1 >= 1, ipuzzle2 >= 1, ipuzzle3 >= 1},
            .percentEach = 10,
            .complete = puzzle8 >= 1,
        },
        .objectivesOpen = never,
        .habits = {.scenesHidingMessage = 0},
    };
    // clang-format on
}

} // namespace qm

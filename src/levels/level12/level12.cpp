// The arcade. A mended change machine gives the coins for two games, whose prizes open the back room. There
// Marigold waits, with her glasses in her bag and her bag in the safe.

#include "levels/level12/progress.hpp"
#include "levels/level12/rooms.hpp"

namespace qm {
namespace {

using namespace level12;

constexpr Duration pauseBeforeEnd = 300ms;

void endOnceTheBagIsHeld(Level& level) {
    if (level[puzzle12] >= 5)
        level.gated().after(pauseBeforeEnd, [&level] {
            level.showProgress();
            level.goTo(objectivesView);
        });
}

std::vector<View> allViews() {
    // Wren's notes of what is to do, until the bag is held; then the end.
    const View objectives{
        .label = objectivesView, .back = "main1", .onEnter = {onlyIf(puzzle12 >= 5, tell(endtext))}};
    return joined({{objectives}, foyerViews(), hallViews(), backRoomViews()});
}

} // namespace

// clang-format off

LevelDefinition GameMc_12() {
    return {
        .number = 12,
        .items = {
            {.id = cash, .name = "cash", .heldAtStart = true},
            {notepad, "notepad", "iner1", puzzle2 >= 2},
            {key, "key"},
            {screwdriver, "screwdriver"},
            {firstCoin, "coin"},
            {secondCoin, "coin"},
            {fuse, "fuse"},
            {cluePaper, "clue_paper", "iner2", puzzle7 >= 2},
            {remote, "remote"},
            {gear, "gear"},
            {card, "card"},
            {bag, "bag"},
        },
        .views = allViews(),
        .stories = {starttext2},
        .milestones = {
            .each = {puzzle1 >= 1, puzzle2 >= 3, puzzle3 >= 2, puzzle4 >= 5 && ipuzzle4 >= 1,
                     puzzle5 >= 2, puzzle6 >= 3, puzzle7 >= 2, puzzle8 >= 2,
                     puzzle9 >= 2, puzzle10 >= 3, puzzle11 >= 1, puzzle12 >= 5},
            .percentEach = 8.4,
            .complete = puzzle12 >= 5,
        },
        .starLimits = {900, 1200, 1500},
        .habits = {.skipPassesOverReward = true, .soundSuffix = "_4"},
        .onPlayStart = endOnceTheBagIsHeld,
        .onItemLanded = endOnceTheBagIsHeld,
    };
}

// clang-format on

} // namespace qm

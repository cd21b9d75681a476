#include "levels/level07/path_board.hpp"

namespace qm::level07 {
namespace {

constexpr Duration pauseBeforeSlide = 200ms;
constexpr Duration pauseBeforeWater = 250ms;
constexpr Duration timeToFillTile = 200ms;

} // namespace

PathBoard::PathBoard(const BoardSite& site, const SwapPuzzle& start)
    : SwapBoard(site, start, {.sound = "puzzleswap2", .travel = 500ms, .pauseAfterSwap = 20ms}) {}

void PathBoard::setUp() {
    chosenHole_.reset();
    SwapBoard::setUp();
}

void PathBoard::press(int place) {
    const std::optional<int> target = std::exchange(chosenHole_, std::nullopt);
    const int tile = puzzle.pieceAt(place);
    const bool choosesHole = !target && tile == hole;
    const bool choosesTile = target && tile != hole && tile != source;
    if (choosesHole || choosesTile)
        level.playsound(style.sound);

    if (choosesHole) {
        chosenHole_ = place;
        highlight(place);
    } else if (choosesTile && puzzle.canSwap(*target, place)) {
        highlight(place);
        gated.after(pauseBeforeSlide, [this, from = place, to = *target] { travel(from, to); });
    } else {
        deselect();
    }
}

void PathBoard::solveIfDone() {
    const std::vector<int> cells = waterway(puzzle);
    if (cells.empty())
        return;

    // The win is saved before the water runs. That ends the board's own timers, so the view's pour it.
    Duration elapsed = pauseBeforeWater;
    for (const int cell : cells) {
        level.timers().after(elapsed, [water = placeClip(cell)["water"]] { water.play(); });
        elapsed += timeToFillTile;
    }
    solve(elapsed);
}

} // namespace qm::level07

#include "levels/level08/harbour_board.hpp"

#include <array>

namespace qm::level08 {
namespace {

constexpr double cellSize = 110;
constexpr Duration timePerCell = 265ms;
constexpr Duration mooredShownFor = 300ms;
constexpr Glow blockGlow{.rgb = 0x2edaf7, .alpha = 1, .blur = 10};
/// Of the arrows: up, right, down, left.
constexpr std::array<Cell, 4> steps{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

} // namespace

void HarbourBoard::setUp() {
    harbour_ = start_;
    select(0);
    for (int block = 1; block <= Harbour::blockCount; ++block) {
        clip.child("a", block).setPosition(placeOf(block));
        onPress(clip.child("a", block), [this, block] {
            level.playsound(clickSound);
            select(block);
        });
    }
    for (int arrow = 1; arrow <= std::ssize(steps); ++arrow)
        onPress(clip.child("n", arrow), [this, step = steps[arrow - 1]] {
            level.playsound(clickSound);
            if (selected_ != 0)
                slide(step);
        });
}

void HarbourBoard::select(int block) {
    selected_ = block;
    for (int each = 1; each <= Harbour::blockCount; ++each)
        clip.child("a", each).setGlow(each == block ? std::optional(blockGlow) : std::nullopt);
}

// Cell by cell, since a boat that merely passes its berth solves the puzzle too.
void HarbourBoard::slide(Cell step) {
    if (harbour_.solved())
        return solve(mooredShownFor);
    if (harbour_.push(selected_, step))
        gated.tween(clip.child("a", selected_), timePerCell,
                    {.position = placeOf(selected_), .easing = Easing::linear},
                    [this, step] { slide(step); });
}

Point HarbourBoard::placeOf(int block) const {
    const Cell cell = harbour_.cellOf(block);
    return {cell.column * cellSize, cell.row * cellSize};
}

} // namespace qm::level08

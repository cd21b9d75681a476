#include "levels/level10/lever_board.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace qm::level10 {
namespace {

enum Cell { pin = 1, gap };
constexpr int cellsInSlot = 3;

const std::array<std::vector<int>, leverCount> cellsNeeded{{
    {1, 2, 7, 8, 13},
    {10, 11, 15, 16, 17, 20, 21, 22, 23},
    {5, 6, 11, 12, 18},
}};

bool areNeighbours(int first, int second) {
    return std::abs(first - second) == 1 && (first - 1) / cellsInSlot == (second - 1) / cellsInSlot;
}

} // namespace

SwapPuzzle doorPins() {
    // clang-format off
    return {.pieces = {gap, pin, gap,   gap, pin, gap,   pin, gap, gap,   gap, pin, gap,
                       gap, pin, gap,   gap, gap, pin,   gap, gap, pin,   gap, gap, pin},
            .reach = areNeighbours};
    // clang-format on
}

bool canPull(int lever, const SwapPuzzle& pins) {
    return std::ranges::all_of(cellsNeeded[lever - 1], [&](int cell) { return pins.pieceAt(cell) == gap; });
}

LeverBoard::LeverBoard(const BoardSite& site, const SwapPuzzle& pins)
    : SwapBoard(site, pins, {.sound = clickSound, .travel = 500ms}) {}

void LeverBoard::setUp() {
    SwapBoard::setUp();
    for (int lever = 1; lever <= leverCount; ++lever)
        onPress(clip.child("r", lever), [this, lever] { pull(lever); });
}

void LeverBoard::show() {
    SwapBoard::show();
    for (int lever = 1; lever <= leverCount; ++lever)
        clip.child("r", lever)["free"].gotoAndStop(pulled(lever) || canPull(lever, puzzle) ? 2 : 1);
}

void LeverBoard::press(int place) {
    markLever(0);
    if (hasSelection() || puzzle.pieceAt(place) == pin)
        SwapBoard::press(place);
    else
        level.playsound(clickSound);
}

void LeverBoard::pull(int lever) {
    level.playsound(clickSound);
    markLever(lever);
    if (!canPull(lever, puzzle))
        return;

    const Clip handle = clip.child("r", lever);
    handle.gotoAndStop("a1");
    gated.playOn(handle, [this] {
        if (allPulled())
            solve();
    });
}

void LeverBoard::markLever(int lever) const {
    for (int each = 1; each <= leverCount; ++each)
        clip.child("r", each).setGlow(each == lever ? std::optional(selectionGlow) : std::nullopt);
}

bool LeverBoard::pulled(int lever) const {
    return clip.child("r", lever).label() == "a2";
}

bool LeverBoard::allPulled() const {
    for (int lever = 1; lever <= leverCount; ++lever)
        if (!pulled(lever))
            return false;
    return true;
}

} // namespace qm::level10

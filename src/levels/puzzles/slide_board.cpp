#include "levels/puzzles/slide_board.hpp"

namespace qm {
namespace {

constexpr Glow slidingGlow{.rgb = 0xffffff, .alpha = 1, .blur = 10, .inner = true};

} // namespace

SlideBoard::SlideBoard(const BoardSite& site, const SwapPuzzle& start, int gap, Cue sound)
    : SwapBoard(site, start,
                {.sound = sound, .travel = 500ms, .pauseWhenSolved = 600ms, .pauseAfterSwap = 0ms}),
      gap_(gap) {}

void SlideBoard::press(int place) {
    level.playsound(style.sound);
    const std::optional<int> gap = puzzle.gapBeside(place, gap_);
    if (!gap)
        return;
    placeClip(place).bringToFront();
    placeClip(place).setGlow(slidingGlow);
    travel(place, *gap);
}

} // namespace qm

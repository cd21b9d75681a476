#include "levels/puzzles/swap_board.hpp"

#include <utility>

namespace qm {

SwapBoard::SwapBoard(const BoardSite& site, const SwapPuzzle& start, SwapStyle look)
    : Board(site), style(look), start_(start) {}

void SwapBoard::setUp() {
    puzzle = start_;
    pressed_ = 0;
    deselect();
    show();
    for (int place = 1; place <= puzzle.places(); ++place) {
        onPress(placeClip(place), [this, place] {
            pressed_ = place;
            press(place);
        });
        onRelease(placeClip(place), [this, place] {
            if (hasSelection() && selected_ == std::exchange(pressed_, 0) && place != selected_)
                press(place);
        });
    }
}

void SwapBoard::show() {
    for (int place = 1; place <= puzzle.places(); ++place)
        placeClip(place).gotoAndStop(puzzle.pieceAt(place));
}

void SwapBoard::solveIfDone() {
    if (puzzle.solved())
        solve(style.pauseWhenSolved);
}

void SwapBoard::press(int place) {
    level.playsound(style.sound);
    highlight(place);
    if (selected_ == 0)
        selected_ = place;
    else if (puzzle.canSwap(selected_, place))
        gated.after(style.pauseBeforeSwap, [this, place] { travel(selected_, place); });
    else
        deselect();
}

void SwapBoard::travel(int first, int second) {
    if (style.travel == Duration::zero())
        return finishSwap(first, second);

    const Point firstHome = placeClip(first).position();
    const Point secondHome = placeClip(second).position();
    gated.tween(placeClip(first), style.travel, {.position = secondHome});
    gated.tween(placeClip(second), style.travel, {.position = firstHome}, [=, this] {
        // The clips go home again; it is their frames that change places.
        placeClip(first).setPosition(firstHome);
        placeClip(second).setPosition(secondHome);
        finishSwap(first, second);
    });
}

void SwapBoard::finishSwap(int first, int second) {
    puzzle.swap(first, second);
    deselect();
    show();
    gated.after(style.pauseAfterSwap, [this] { solveIfDone(); });
}

void SwapBoard::highlight(int place) const {
    placeClip(place).bringToFront();
    placeClip(place).setGlow(selectionGlow);
}

void SwapBoard::deselect() {
    selected_ = 0;
    for (int place = 1; place <= puzzle.places(); ++place)
        placeClip(place).setGlow(std::nullopt);
}

} // namespace qm

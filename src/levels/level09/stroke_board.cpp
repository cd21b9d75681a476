#include "levels/level09/stroke_board.hpp"

#include "levels/level09/selection.hpp"

#include <algorithm>

namespace qm::level09 {

StrokeBoard::StrokeBoard(const BoardSite& site, const Stroke& blank, const StrokePad& pad)
    : Board(site), blank_(blank), pad_(pad), dots_(level.gameMc()[pad.dots]) {}

void StrokeBoard::setUp() {
    stroke_ = blank_;
    awake_ = pad_.awake(level);
    show();
    onClick(level.gameMc()[pad_.reset], [this] {
        level.playsound(clickSound);
        reset();
    });
    if (!awake_)
        return;
    for (int dot = 1; dot <= stroke_.dotCount(); ++dot)
        onClick(dots_.child("q", dot), [this, dot] { tap(dot); });
}

void StrokeBoard::tap(int dot) {
    level.playsound(pad_.tap);
    stroke_.tap(dot);
    show();
    if (stroke_.solved())
        solve();
}

void StrokeBoard::show() const {
    for (int dot = 1; dot <= stroke_.dotCount(); ++dot) {
        // A pad that sleeps offers no place to begin.
        showMarker(dots_.child("q", dot), awake_ && dot == stroke_.pen());
        showSelected(dots_.child("q", dot), std::ranges::count(stroke_.trail, dot) > 0);
    }
    for (int line = 1; line <= std::ssize(stroke_.lines); ++line)
        dots_.child("a", line).gotoAndStop(stroke_.drawn.contains(line) ? 2 : 1);
}

} // namespace qm::level09

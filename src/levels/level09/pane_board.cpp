#include "levels/level09/pane_board.hpp"

#include "levels/level09/selection.hpp"

#include <algorithm>

namespace qm::level09 {
namespace {

constexpr int fullTurn = 4;
constexpr Glow lastTurned{.rgb = 0xffff00, .alpha = 1, .blur = 20};

} // namespace

void PaneBoard::setUp() {
    quarterTurns_.fill(1);
    show();
    for (int pane = 1; pane <= panes; ++pane)
        onClick(clip.child("q", pane), [this, pane] { turn(pane); });
}

void PaneBoard::turn(int pane) {
    level.playsound(clickSound);
    quarterTurns_[pane - 1] = (quarterTurns_[pane - 1] + 1) % fullTurn;
    show(pane);
    if (std::ranges::count(quarterTurns_, 0) == panes)
        solve();
}

void PaneBoard::show(int glowingPane) const {
    for (int pane = 1; pane <= panes; ++pane) {
        clip.child("q", pane).gotoAndStop(quarterTurns_[pane - 1] + 1);
        showSelected(clip.child("q", pane), pane == glowingPane, lastTurned);
    }
}

} // namespace qm::level09

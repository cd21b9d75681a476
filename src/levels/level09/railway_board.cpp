#include "levels/level09/railway_board.hpp"

#include "levels/level09/selection.hpp"

namespace qm::level09 {

void RailwayBoard::setUp() {
    railway_ = {};
    show();
    for (int halt = 1; halt <= Railway::halts; ++halt)
        onClick(track_.child("q", halt), [this, halt] { tap(halt); });
    for (int lever = 1; lever <= Railway::levers; ++lever)
        onClick(track_.child("a", lever), [this, lever] { pull(lever); });
    onClick(clip["resetbtn"], [this] {
        level.playsound(clickSound);
        reset();
    });
}

void RailwayBoard::pull(int lever) {
    level.playsound(clickSound);
    railway_.pull(lever);
    show(lever);
}

void RailwayBoard::tap(int halt) {
    level.playsound(clickSound);
    railway_.tap(halt);
    show();
    if (railway_.solved())
        solve();
}

void RailwayBoard::show(int glowingLever) const {
    for (int halt = 1; halt <= Railway::halts; ++halt) {
        const bool hasEngine = halt == railway_.engine();
        showMarker(track_.child("q", halt), hasEngine);
        showSelected(track_.child("q", halt), hasEngine && railway_.isHeld());
    }
    for (int lever = 1; lever <= Railway::levers; ++lever) {
        track_.child("a", lever).gotoAndStop(railway_.position(lever));
        showSelected(track_.child("a", lever), lever == glowingLever);
    }
}

} // namespace qm::level09

#include "levels/level11/turntable_board.hpp"

namespace qm::level11 {
namespace {

constexpr double quarterTurn = 90;
constexpr Duration turnTime = 500ms;

} // namespace

TurntableBoard::TurntableBoard(const BoardSite& site, const SwapPuzzle& start, Turntable table,
                               SwapStyle look)
    : SwapBoard(site, start, look), startTable_(table) {}

void TurntableBoard::setUp() {
    table_ = startTable_;
    clip["rot"].setRotation(0);
    clip["rot.mc"].setRotation(0);
    SwapBoard::setUp();
    onClick(clip["rotmc"], [this] { turn(); });
    onClick(clip["rot.mc"], [this] { exchange(); });
}

void TurntableBoard::show() {
    SwapBoard::show();
    clip["rot.mc"].gotoAndStop(table_.piece);
}

void TurntableBoard::turn() {
    level.playsound(clickSound);
    deselect();
    table_.turn();
    gated.tween(clip["rot"], turnTime, {.rotation = clip["rot"].rotation() + quarterTurn});
    // The token on the table turns back as much as the table turns, so that its sign stays upright.
    gated.tween(clip["rot.mc"], turnTime, {.rotation = clip["rot.mc"].rotation() - quarterTurn});
}

void TurntableBoard::exchange() {
    level.playsound(clickSound);
    // A place chosen for a swap loses the choice, or its glow would stay on it once the table has emptied it.
    deselect();
    table_.exchange(puzzle);
    show();
    solveIfDone();
}

} // namespace qm::level11

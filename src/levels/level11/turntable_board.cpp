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
    table_.turn();
    gated.tween(clip["rot"], turnTime, {.rotation = clip["rot"].rotation() + quarterTurn});
}

void TurntableBoard::exchange() {
    level.playsound(clickSound);
    table_.exchange(puzzle);
    show();
    solveIfDone();
}

} // namespace qm::level11

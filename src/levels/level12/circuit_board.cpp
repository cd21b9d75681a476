#include "levels/level12/circuit_board.hpp"

namespace qm::level12 {
namespace {

constexpr double quarterTurn = 90;
constexpr Duration turnTime = 120ms;
constexpr Duration pauseWhenSolved = 10ms;

} // namespace

void CircuitBoard::setUp() {
    circuits_ = {};
    show();
    for (int tile = 1; tile <= Circuits::tiles; ++tile) {
        clip.child("q", tile).setRotation(0);
        onClick(clip.child("q", tile), [this, tile] { puz41clickFun(tile); });
    }
}

void CircuitBoard::puz41clickFun(int tile) {
    level.playsound("puz1");
    circuits_.turn(tile);
    show();
    if (circuits_.solved())
        return solve(pauseWhenSolved);

    // The new frame swings in from where the old one stood.
    const Clip turned = clip.child("q", tile);
    turned.setRotation(-quarterTurn);
    timers.tween(turned, turnTime, {.rotation = 0});
}

void CircuitBoard::show() const {
    for (int tile = 1; tile <= Circuits::tiles; ++tile)
        clip.child("q", tile).gotoAndStop(circuits_.state(tile));
    for (int lamp = 1; lamp <= Circuits::lamps; ++lamp)
        clip.child("a", lamp).gotoAndStop(circuits_.isLit(lamp) ? 2 : 1);
}

} // namespace qm::level12

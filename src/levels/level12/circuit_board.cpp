#include "levels/level12/circuit_board.hpp"

namespace qm::level12 {
namespace {

constexpr double quarterTurn = 90;
constexpr Duration turnTime = 120ms;
constexpr Duration pauseWhenSolved = 10ms;

} // namespace

CircuitBoard::CircuitBoard(const BoardSite& site) : ModelBoard(site, {}, pauseWhenSolved) {}

void CircuitBoard::setUp() {
    model = {};
    show();
    for (int tile = 1; tile <= Circuits::tiles; ++tile) {
        clip.child("q", tile).setRotation(0);
        onMove(
            clip.child("q", tile), Pointer::click,
            [this, tile] {
                level.playsound("puz1");
                model.turn(tile);
            },
            [this, tile] { swingIn(tile); });
    }
}

void CircuitBoard::swingIn(int tile) {
    // The new frame swings in from where the old one stood.
    const Clip turned = clip.child("q", tile);
    turned.setRotation(-quarterTurn);
    timers.tween(turned, turnTime, {.rotation = 0});
}

void CircuitBoard::show() const {
    for (int tile = 1; tile <= Circuits::tiles; ++tile)
        clip.child("q", tile).gotoAndStop(model.state(tile));
    for (int lamp = 1; lamp <= Circuits::lamps; ++lamp)
        clip.child("a", lamp).gotoAndStop(model.isLit(lamp) ? 2 : 1);
}

} // namespace qm::level12

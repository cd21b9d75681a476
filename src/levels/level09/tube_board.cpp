#include "levels/level09/tube_board.hpp"

namespace qm::level09 {
namespace {

constexpr Duration turnTime = 1s;
// Each press turns it once round, forwards for the first button and back for the second.
constexpr double fullTurn = 360;

} // namespace

void TubeBoard::setUp() {
    order_ = start_;
    controls_["rotmc"].setRotation(0);
    show();
    for (int button = 1; button <= order_.buttons; ++button)
        onClick(controls_.child("b", button), [this, button] { press(button); });
}

void TubeBoard::press(int button) {
    level.playsound("keyhit");
    order_.press(button);
    show();

    const Clip wheel = controls_["rotmc"];
    const double turn = button == 1 ? fullTurn : -fullTurn;
    // On the level's timers, since the last turn goes on while the tube opens.
    level.gated().tween(wheel, turnTime, {.rotation = wheel.rotation() + turn});
    if (order_.solved())
        solve();
}

void TubeBoard::show() const {
    for (int button = 1; button <= order_.buttons; ++button)
        controls_.child("b", button).gotoAndStop(order_.isLit(button) ? 2 : 1);
    clip["loadmc"].gotoAndStop(order_.entered + 1);
}

} // namespace qm::level09

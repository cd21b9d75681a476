#include "levels/level09/tube_board.hpp"

#include <array>

namespace qm::level09 {
namespace {

enum Button { cw = 1, ccw };
enum ButtonFrame { up = 1, down };

constexpr std::array answer{cw, ccw, ccw, cw, ccw, cw, cw, ccw};
constexpr Duration turnTime = 1000ms;

} // namespace

void TubeBoard::setUp() {
    rightTurns_ = 0;
    showLamps();
    if (!awake_(level))
        return;
    for (const int button : {cw, ccw})
        onClick(controls_.child("b", button), [this, button] { press(button); });
}

void TubeBoard::press(int button) {
    rightTurns_ = button == answer[rightTurns_] ? rightTurns_ + 1 : 0;
    showLamps();
    level.playsound("keyhit");

    const Clip pressed = controls_.child("b", button);
    const Clip wheel = controls_["rotmc"];
    pressed.gotoAndStop(down);
    wheel.setRotation(0);
    // The level's timers, since the last turn goes on while the tube opens.
    level.gated().tween(wheel, turnTime, {.rotation = button == cw ? 360 : -360},
                        [pressed] { pressed.gotoAndStop(up); });
    if (rightTurns_ == std::ssize(answer))
        solve();
}

void TubeBoard::showLamps() const {
    clip["loadmc"].gotoAndStop(rightTurns_ + 1);
}

} // namespace qm::level09

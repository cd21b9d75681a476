#include "levels/level11/wheel_board.hpp"

namespace qm::level11 {
namespace {

constexpr int exchangeButton = 3;
constexpr int litFrame = 1;
constexpr int darkFrame = 2;
constexpr double slotAngle = 360.0 / TwinWheels::slots;
constexpr Duration glowTime = 200ms;
constexpr Duration turnTime = 300ms;
constexpr Duration pauseWhenSolved = 300ms;

} // namespace

WheelBoard::WheelBoard(const BoardSite& site) : ModelBoard(site, {}, pauseWhenSolved) {}

void WheelBoard::setUp() {
    model.resetLights();
    show();
    for (const int wheel : {1, 2})
        onButton(wheel, [this, wheel] { turn(wheel); });
    onButton(exchangeButton, [this] { model.exchange(); });
}

void WheelBoard::onButton(int number, std::function<void()> move) {
    const Clip button = clip.child("n", number);
    button.setGlow(std::nullopt);
    onMove(button, Pointer::press, [this, button, move = std::move(move)] {
        button.setGlow(selectionGlow);
        timers.after(glowTime, [button] { button.setGlow(std::nullopt); });
        move();
    });
}

void WheelBoard::turn(int wheel) {
    model.turn(wheel);
    const Clip disc = clip.child("a", wheel);
    gated.tween(disc, turnTime, {.rotation = disc.rotation() + slotAngle});
}

void WheelBoard::show() const {
    for (const int wheel : {1, 2})
        for (int slot = 1; slot <= TwinWheels::slots; ++slot)
            clip.child("a", wheel)
                .child("q", slot)
                .gotoAndStop(model.isLit(wheel, slot) ? litFrame : darkFrame);
}

} // namespace qm::level11

#include "levels/level10/carriage_board.hpp"

namespace qm::level10 {
namespace {

constexpr double leftmostStop = -281;
constexpr double holderPitch = 154;
constexpr double heightOverBench = 130;
constexpr Duration travelTime = 500ms;
constexpr Duration handOverTime = 150ms;
constexpr Duration pauseWhenSolved = 300ms;

enum ClawLook { clawIdle = 1, clawOpen, clawGripping };

} // namespace

void CarriageBoard::setUp() {
    carriage_ = {};
    clip["mc"].setPosition(carriagePosition());
    for (int holder = 1; holder <= std::ssize(carriage_.bench); ++holder) {
        onBench(holder).gotoAndStop(carriage_.bench[holder - 1]);
        onPress(onBench(holder), [this, holder] { lift(holder); });
    }
    for (int holder = 1; holder <= std::ssize(carriage_.load); ++holder) {
        onCarriage(holder).gotoAndStop(carriage_.load[holder - 1]);
        onPress(onCarriage(holder), [this, holder] { lower(holder); });
    }
    showClaws();
    onPress(clip["lef"], [this] { travel(-1); });
    onPress(clip["rig"], [this] { travel(1); });
}

void CarriageBoard::travel(int direction) {
    level.playsound(clickSound);
    if (!carriage_.travel(direction))
        return;
    for (int holder = 1; holder <= std::ssize(carriage_.load); ++holder)
        if (carriage_.load[holder - 1] == Carriage::empty)
            clawOf(holder).gotoAndStop(clawIdle);
    gated.tween(clip["mc"], travelTime, {.position = carriagePosition()}, [this] { showClaws(); });
}

void CarriageBoard::lift(int holder) {
    level.playsound(clickSound);
    if (carriage_.lift(holder))
        handOver(onBench(holder), onCarriage(holder - carriage_.stop), -heightOverBench);
}

void CarriageBoard::lower(int holder) {
    level.playsound(clickSound);
    if (carriage_.lower(holder))
        handOver(onCarriage(holder), onBench(holder + carriage_.stop), heightOverBench);
}

void CarriageBoard::handOver(const Clip& from, const Clip& to, double fall) {
    to.gotoAndStop(from.frame());
    from.gotoAndStop(Carriage::empty);
    showClaws();

    const Point home = to.position();
    to.setPosition({home.x, home.y - fall});
    gated.tween(to, handOverTime, {.position = home}, [this] {
        if (carriage_.solved())
            solve(pauseWhenSolved);
    });
}

void CarriageBoard::showClaws() const {
    for (int holder = 1; holder <= std::ssize(carriage_.load); ++holder) {
        const bool holds = carriage_.load[holder - 1] != Carriage::empty;
        const bool below = carriage_.bench[holder + carriage_.stop - 1] != Carriage::empty;
        clawOf(holder).gotoAndStop(holds ? clawGripping : below ? clawOpen : clawIdle);
    }
}

Point CarriageBoard::carriagePosition() const {
    return {leftmostStop + carriage_.stop * holderPitch, clip["mc"].position().y};
}

} // namespace qm::level10

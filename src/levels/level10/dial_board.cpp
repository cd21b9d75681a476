#include "levels/level10/dial_board.hpp"

namespace qm::level10 {
namespace {

constexpr int lampOff = 1;
constexpr int lampLit = 2;

} // namespace

void DialBoard::setUp() {
    model = start_;
    for (int dial = 1; dial <= model.count(); ++dial)
        onMove(clip.child("a", dial), Pointer::press, [this, dial] {
            level.playsound(clickSound);
            model.turn(dial);
        });
}

void DialBoard::show() const {
    for (int dial = 1; dial <= model.count(); ++dial) {
        clip.child("a", dial).gotoAndStop(model.position(dial));
        clip.child("b", dial).gotoAndStop(model.isAtTarget(dial) ? lampLit : lampOff);
    }
}

} // namespace qm::level10

#include "level/strip/item_carrier.hpp"

#include "level/strip/item_strip.hpp"
#include "platform/display/stage.hpp"

#include <utility>

namespace qm {
namespace {

constexpr Duration flightTime = 500ms;

} // namespace

ItemCarrier::ItemCarrier(const LevelContext& context, const Clip& screen, InputGate& gate, DragEnd onDragEnd)
    : context_(context), screen_(screen), tween_(screen["_tween"]), onDragEnd_(std::move(onDragEnd)),
      timers_(context.stage), flight_(context.stage, gate) {}

void ItemCarrier::startDrag(int item, Point from) {
    dragged_ = item;
    carry(item, from);
    tween_.startDrag();
    timers_.eachFrame([this] {
        if (!isInZones())
            upFun1();
    });
}

void ItemCarrier::flyIn(int item, std::function<void()> landed) {
    carry(item, context_.stage.pointer());
    flight_.tween(tween_, flightTime, {.position = screen_["pobjMc"].position()}, [this, landed] {
        tween_.hide();
        landed();
    });
}

void ItemCarrier::carry(int item, Point from) {
    showItem(context_, tween_, item);
    tween_.moveTo(from);
    tween_.show();
}

void ItemCarrier::endDrag(const Rect& bounds) {
    if (dragged_ == 0)
        return;
    timers_.cancelAll();
    tween_.stopDrag();
    tween_.hide();
    onDragEnd_(std::exchange(dragged_, 0), bounds);
}

bool ItemCarrier::isInZones() const {
    const auto over = [this](std::string_view zone) { return tween_.overlaps(screen_[zone]); };
    return (over("DragMc") || over("DragMc2")) && !(over("Drag2") && over("Drag") && over("Drag32"));
}

} // namespace qm

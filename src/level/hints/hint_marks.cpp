#include "level/hints/hint_marks.hpp"

#include "level/play/play.hpp"

namespace qm {
namespace {

constexpr Duration handJourney = 900ms;
constexpr Duration lookAgainAfterScroll = 300ms;
constexpr std::string_view notice = "Hintnot_mc";
constexpr int noticeFrame = 2; ///< the one that says that there is no hint

} // namespace

HintMarks::HintMarks(Play& play) : play_(play), timers_(play.context.stage) {}

void HintMarks::InventoryDisplay(int item) {
    dropWaitingHint();
    if (!play_.isHeld(item))
        return;

    const ItemStrip& strip = play_.items.strip();
    if (const Clip arrow = strip.arrowTowards(item)) {
        glow("InvenHintpath_mc", arrow);
        awaitedItem_ = item;
        return;
    }

    const Clip slot = strip.slotOf(item);
    if (const Clip target = play_.navigation.shown().dropTarget(item))
        GlowInventory(slot, target);
    else
        place("InvenHintpath_mc", slot);
    itemGlow_ = play_.context.add(slot["mj"], "RHintani_mc1");
}

void HintMarks::GlowInventory(const Clip& slot, const Clip& target) {
    const Clip hand = play_.context.add(place("InvenHintpath_mc", target), "Hand_mc");
    hand.moveTo(slot.bounds().centre());
    journey_ = timers_.tween(hand, handJourney, {.position = Point{}}, [this, hand] {
        if (hand)
            hide();
    });
}

void HintMarks::showNotice() {
    notice_ = play_.context.add(play_.screen["hintUI"], notice);
    notice_.gotoAndStop(noticeFrame);
    notice_["close_Btn"].on(Pointer::press, [this] { hide(); });
}

void HintMarks::prepareNotice() const {
    play_.context.prepare(notice, noticeFrame);
}

void HintMarks::hide() {
    notice_.remove();
    mark_.removeAdded();
    mark_.hide();
    itemGlow_.remove();
}

void HintMarks::dropWaitingHint() {
    hide();
    awaitedItem_ = 0;
}

void HintMarks::stripScrolled() {
    if (play_.definition.habits.scrollingHidesMarks)
        hide();
    if (awaitedItem_ == 0)
        return;
    timers_.after(lookAgainAfterScroll, [this] {
        if (awaitedItem_ != 0)
            InventoryDisplay(awaitedItem_);
    });
}

void HintMarks::arrowReleased() {
    if (awaitedItem_ != 0)
        hide();
}

Clip HintMarks::place(std::string_view markName, const Clip& target) {
    hide();
    mark_ = play_.screen[markName];
    mark_.moveTo(target.bounds().centre());
    mark_.show();
    return mark_;
}

void HintMarks::glow(std::string_view markName, const Clip& target) {
    if (target.onScreen())
        play_.context.add(place(markName, target), "RHintani_mc");
}

} // namespace qm

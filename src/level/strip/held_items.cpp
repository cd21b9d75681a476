#include "level/strip/held_items.hpp"

#include "level/play/play.hpp"

namespace qm {

HeldItems::HeldItems(Play& play, const Record& record)
    : play_(play), inventory_(record, play.definition),
      strip_(play.context, play.screen, inventory_,
             {.pressed = [this](int item) { downFun(item); },
              .scrolled = [&play] { play.marks.stripScrolled(); },
              .arrowReleased = [&play] { play.marks.arrowReleased(); },
              .picture =
                  [&play](int item) {
                      const Item* held = play.definition.findItem(item);
                      return held && held->changedPicture != 0 && held->changed(play) ? held->changedPicture
                                                                                      : item;
                  }}),
      carrier_(play.context, play.screen, play.gate, [this](int item, const Rect& at) { drop(item, at); }) {
    play.gameMc().on(Pointer::release, [this] {
        strip_.hideCaption();
        carrier_.upFun();
    });
    play.gameMc().on(Pointer::cancel, [this] { letGo(); });
}

void HeldItems::clickFunction(const OfferItem& offer) {
    strip_.makeRoom();
    carrier_.flyIn(offer.item, [this, &offer] {
        inventory_.add(offer.item);
        strip_.show();
        play_.advance(offer.step);
        play_.itemsChanged();
        if (play_.definition.onItemLanded)
            play_.definition.onItemLanded(play_);
    });
}

void HeldItems::tidy() {
    for (const Item& item : play_.definition.items)
        if (play_.isHeld(item.id) && item.innerView != play_.view() && item.usedUp(play_))
            inventory_.remove(item.id);
    if (!carrier_.isDragging())
        strip_.show();
}

void HeldItems::letGo() {
    strip_.hideCaption();
    strip_.stopScrolling();
    carrier_.upFun1();
}

void HeldItems::downFun(int item) {
    play_.marks.dropWaitingHint();
    strip_.describe(item);

    const std::string_view innerView = play_.definition.findItem(item)->innerView;
    if (innerView.empty()) {
        strip_.lift(item);
        carrier_.startDrag(item, strip_.slotOf(item).bounds().centre());
    } else if (!play_.navigation.view().isInner()) {
        strip_.hidePreview();
        play_.goTo(innerView);
    }
}

void HeldItems::drop(int item, const Rect& bounds) {
    strip_.hideCaption();
    const View& dropView = play_.navigation.view();
    const AwaitDrop* taken = play_.navigation.shown().offerDrop(item, bounds);
    // A drop on the hot spot of a close-up that takes the item has opened it; there the item is used at once,
    // and what the close-up said on opening is over.
    if (!taken && &play_.navigation.view() != &dropView)
        if (const Clip target = play_.navigation.shown().dropTarget(item)) {
            play_.message.hide();
            taken = play_.navigation.shown().offerDrop(item, target.bounds());
        }
    if (!taken)
        return strip_.show();

    strip_.hidePreview();
    if (!taken->keepsItem) {
        inventory_.remove(item);
        strip_.show();
    }
    play_.itemsChanged();
}

} // namespace qm

#pragma once

#include "level/rules/level_definition.hpp"
#include "level/strip/item_carrier.hpp"
#include "level/strip/item_strip.hpp"

namespace qm {

class Play;

/// What happens to items: how they come into the strip, are pressed, dragged and dropped, and leave.
class HeldItems {
public:
    HeldItems(Play& play, const Record& record);

    const Inventory& inventory() const { return inventory_; }
    const ItemStrip& strip() const { return strip_; }

    /// Flies the item in. Its step is done, and it is in the record, only when it has landed: a game that
    /// ends before that still has it lying in its place.
    void clickFunction(const OfferItem& offer);
    /// For when nothing moves: takes out what is used up, unless its own inner view is open.
    void tidy();
    /// Ends a drag or a scroll without effect.
    void letGo();

private:
    void downFun(int item);
    void drop(int item, const Rect& bounds);

    Play& play_;
    Inventory inventory_;
    ItemStrip strip_;
    ItemCarrier carrier_;
};

} // namespace qm

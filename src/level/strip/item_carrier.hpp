#pragma once

#include "level/level_context.hpp"
#include "level/rules/gated_timers.hpp"

#include <functional>

namespace qm {

/// An item outside the strip: dragged by the player, or flying in from where it was picked up.
class ItemCarrier {
public:
    /// Hears of the end of a drag: with the item's bounds if it was let go, and else with an empty box.
    using DragEnd = std::function<void(int item, const Rect& bounds)>;

    ItemCarrier(const LevelContext& context, const Clip& screen, InputGate& gate, DragEnd onDragEnd);

    /// The item follows the pointer from `from`, until it is let go or leaves the drag zones.
    void startDrag(int item, Point from);
    bool isDragging() const { return dragged_ != 0; }
    // These two do nothing while there is no drag.
    void upFun() { endDrag(tween_.bounds()); }
    void upFun1() { endDrag({}); }

    /// Flies the item from the pointer to the first slot, with input off.
    void flyIn(int item, std::function<void()> landed);

private:
    void carry(int item, Point from);
    void endDrag(const Rect& bounds);
    bool isInZones() const;

    const LevelContext& context_;
    Clip screen_;
    Clip tween_;
    DragEnd onDragEnd_;
    int dragged_ = 0;
    Timers timers_;
    GatedTimers flight_;
};

} // namespace qm

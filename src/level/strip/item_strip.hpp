#pragma once

#include "level/level_context.hpp"
#include "level/strip/inventory.hpp"

#include <array>
#include <functional>

namespace qm {

/// Shows the inventory: its slots, the arrows that scroll them, and the pressed item's caption and preview.
class ItemStrip {
public:
    struct Listeners {
        std::function<void(int item)> pressed;
        std::function<void()> scrolled; ///< after each step
        std::function<void()> arrowReleased;
        /// The frame of `items` that shows the item as it is now.
        std::function<int(int item)> picture;
    };

    ItemStrip(const LevelContext& context, const Clip& screen, const Inventory& inventory,
              Listeners listeners);

    /// Shows the inventory as it is.
    void show();
    /// Shows it one slot on and scrolled to its start, to make room for an item that is on its way.
    void makeRoom();
    /// Leaves an item's slot empty until the next `show`.
    void lift(int item) const;

    /// The caption stays until the press ends; the preview until it is hidden.
    void describe(int item) const;
    void hideCaption() const { invUI_.hide(); }
    /// Has the pictures got ready that a press on a slot shows in any view: the caption, and the box with
    /// the item.
    void prepareDescriptions() const;
    void hidePreview() const { Invbox_.hide(); }
    void stopScrolling() const { scrolling_.cancel(); }

    /// The slot of an item that is held.
    Clip slotOf(int item) const { return slot(inventory_.slotOf(item)); }
    /// The arrow that brings the item into view; none if it is in view.
    Clip arrowTowards(int item) const;

private:
    Clip slot(int number) const { return mcContainer_.child("i", number); }
    void fill(int firstSlot);
    void wireArrow(const Clip& arrow, double step);
    void scrollBy(double step);
    int pictureOf(int item) const {
        return item != 0 && listeners_.picture ? listeners_.picture(item) : item;
    }

    const LevelContext& context_;
    const Inventory& inventory_;
    Listeners listeners_;
    Clip mcContent_;
    Clip mcContainer_;
    Clip arrows_;
    Clip invUI_;
    Clip Invbox_;
    Point home_; ///< of the container
    Timers timers_;
    Timer scrolling_;
};

/// Makes `holder` show that frame of `items` and nothing else; with 0, nothing.
void showItem(const LevelContext& context, const Clip& holder, int picture);

} // namespace qm

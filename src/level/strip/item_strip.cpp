#include "level/strip/item_strip.hpp"

#include "level/rules/level_definition.hpp"

#include <algorithm>
#include <utility>

namespace qm {
namespace {

/// The frame of an empty slot. Any other is the id of the slot's item.
constexpr int LastFNo = 30;
constexpr int slotsInView = 4;
/// Scrolling ends with this slot at the top.
constexpr int lastTopSlot = 24;
constexpr double scrollStep = 20;
constexpr Glow myBlur{.rgb = 0xffffff, .alpha = 1, .blur = 2};

} // namespace

void showItem(const LevelContext& context, const Clip& holder, int picture) {
    holder.removeAdded();
    if (picture != 0)
        context.add(holder, "items").gotoAndStop(picture);
}

ItemStrip::ItemStrip(const LevelContext& context, const Clip& screen, const Inventory& inventory,
                     Listeners listeners)
    : context_(context), inventory_(inventory), listeners_(std::move(listeners)),
      mcContent_(context.add(screen["stripUI"], "inv_mc", "mcContent")),
      mcContainer_(mcContent_["mcContainer"]), arrows_(context.add(screen["scrollMc"], "HScrollbar")),
      invUI_(context.add(screen["inventoryUI"], "invUI")),
      Invbox_(context.add(screen["inventoryUI"], "Invbox")), home_(mcContainer_.position()),
      timers_(context.stage) {
    for (int number = 1; number <= Inventory::inventaryitemcount; ++number) {
        const Clip pressed = slot(number);
        pressed.setHandCursor(true);
        pressed.on(Pointer::press, [this, pressed] { listeners_.pressed(pressed.frame()); });
    }
    wireArrow(arrows_["mcUpLeft"], scrollStep);
    wireArrow(arrows_["mcDownRight"], -scrollStep);
    Invbox_.setGlow(myBlur);
    hideCaption();
    hidePreview();
    // The level is still being built and cannot answer what its items look like; the first view shows them
    // again as they are.
    const auto picture = std::exchange(listeners_.picture, nullptr);
    show();
    listeners_.picture = picture;
}

void ItemStrip::show() {
    fill(1);
}

void ItemStrip::makeRoom() {
    fill(2);
    mcContainer_.setPosition(home_);
}

void ItemStrip::fill(int firstSlot) {
    const std::vector<int>& items = inventory_.items();
    for (int number = 1; number <= Inventory::inventaryitemcount; ++number) {
        const int index = number - firstSlot;
        const int item = index >= 0 && index < std::ssize(items) ? items[index] : 0;
        const int frame = item != 0 ? item : LastFNo;
        const Clip well = slot(number);
        const int picture = pictureOf(item);
        const std::vector<Clip> icon = well["icon"].children();
        if (well.frame() != frame || icon.empty() != (picture == 0) ||
            (!icon.empty() && icon.front().frame() != picture))
            showItem(context_, well["icon"], picture);
        well.gotoAndStop(frame);
        well.setInput(item != 0 ? Input::selfOnly : Input::off);
        well["opens"].setVisible(item != 0 && !context_.definition.findItem(item)->innerView.empty());
    }
}

void ItemStrip::lift(int item) const {
    slotOf(item)["icon"].removeAdded();
}

void ItemStrip::describe(int item) const {
    const Rect well = slotOf(item).bounds();
    const std::string_view name = context_.definition.findItem(item)->name;
    invUI_["txtObject"].setText(context_.text("item_" + std::string(name)));
    invUI_.moveTo({well.x, well.centre().y});
    invUI_.show();
    showItem(context_, Invbox_["icon"], pictureOf(item));
    Invbox_.show();
}

void ItemStrip::prepareDescriptions() const {
    invUI_.prepare(1);
    Invbox_.prepare(1);
    for (const int item : inventory_.items())
        context_.prepare(Invbox_["icon"], "items", pictureOf(item));
}

Clip ItemStrip::arrowTowards(int item) const {
    const Clip well = slotOf(item);
    for (int window = 1; window <= slotsInView; ++window)
        if (well.overlaps(mcContent_.child("Hhit", window)))
            return {};
    return arrows_[well.bounds().y < mcContent_["Hhit1"].bounds().y ? "mcUpLeft" : "mcDownRight"];
}

void ItemStrip::wireArrow(const Clip& arrow, double step) {
    arrow.on(Pointer::press, [this, step] {
        stopScrolling();
        scrolling_ = timers_.eachFrame([this, step] { scrollBy(step); });
    });
    for (const Pointer end : {Pointer::release, Pointer::cancel})
        arrow.on(end, [this] {
            stopScrolling();
            listeners_.arrowReleased();
        });
}

void ItemStrip::scrollBy(double step) {
    const double range = slot(lastTopSlot).position().y - slot(1).position().y;
    const Point from = mcContainer_.position();
    const Point to{from.x, std::clamp(from.y + step, home_.y - range, home_.y)};
    if (to == from)
        return;
    mcContainer_.setPosition(to);
    listeners_.scrolled();
}

} // namespace qm

#include "drive/handling.hpp"

#include "drive/failure.hpp"
#include "drive/player.hpp"
#include "drive/sight.hpp"
#include "drive/words.hpp"

#include <algorithm>
#include <cmath>

namespace qm::drive {
namespace {

constexpr int slotCount = 30;
constexpr int emptyFrame = 30;
constexpr int carryFrames = 8;

std::vector<Clip> usedSlots(const Device& device) {
    std::vector<Clip> slots;
    const Clip strip = findVisible(device.levelClip(), "mcContainer");
    for (int number = 1; strip && number <= slotCount; ++number)
        if (const Clip slot = strip.child("i", number); slot.frame() != emptyFrame)
            slots.push_back(slot);
    return slots;
}

Clip slotOf(const Device& device, int item) {
    for (const Clip& slot : usedSlots(device))
        if (slot.frame() == item)
            return slot;
    throw Failure("the strip does not hold item " + std::to_string(item));
}

} // namespace

std::vector<int> heldItems(const Device& device) {
    std::vector<int> items;
    for (const Clip& slot : usedSlots(device))
        items.push_back(slot.frame());
    return items;
}

Clip scrollTo(Device& device, int item) {
    Clip slot = slotOf(device, item);
    const Clip level = device.levelClip();
    const double top = requireVisible(level, "Hhit1").bounds().y;
    const double bottom = requireVisible(level, "Hhit4").bounds().bottom();
    const auto isAbove = [&] { return slot.bounds().centre().y < top; };
    const auto isInView = [&] { return !isAbove() && slot.bounds().centre().y <= bottom; };
    if (!isInView()) {
        device.press(
            requireReach(device.stage(), requireVisible(level, isAbove() ? "mcUpLeft" : "mcDownRight")));
        waitFor(device, "the strip to scroll", isInView);
        device.release();
    }
    return slot;
}

int chooseItem(const Device& device, std::string_view word) {
    const std::size_t bar = word.find('|');
    const int first = toCount(word.substr(0, bar));
    if (bar == std::string_view::npos || std::ranges::count(heldItems(device), first) != 0)
        return first;
    return chooseItem(device, word.substr(bar + 1));
}

void dragItem(Device& device, int item, Point to) {
    const Point from = requireReach(device.stage(), scrollTo(device, item));
    device.press(from);
    for (int frame = 1; frame <= carryFrames; ++frame) {
        const double share = static_cast<double>(frame) / carryFrames;
        device.move({std::round(std::lerp(from.x, to.x, share)), std::round(std::lerp(from.y, to.y, share))});
        device.waitFrame();
    }
    device.release();
    settle(device);
}

void openLock(Device& device, const Clip& lock, std::span<const int> frames) {
    int wheel = 0;
    for (const int frame : frames) {
        const std::string number = std::to_string(++wheel);
        const Clip display = requireVisible(lock, "a" + number);
        for (int turns = 0; display.frame() != frame; ++turns) {
            if (turns >= display.frameCount())
                throw Failure(display.path() + " never shows frame " + std::to_string(frame));
            tap(device, requireVisible(lock, "n" + number));
        }
    }
    const Clip own = findVisible(lock, "lock1");
    tap(device, own ? own : requireVisible(device.levelClip(), "lock1"));
}

} // namespace qm::drive

#include "level/strip/inventory.hpp"

#include "level/rules/level_definition.hpp"
#include "level/saved_keys.hpp"

#include <algorithm>
#include <map>

namespace qm {
namespace {

/// Where a slot's own entry has the item.
constexpr std::size_t itemField = 2;

std::string slotKey(int slot) {
    return std::string(levelKeys::inven) + std::to_string(slot);
}

bool isListOfNumbers(const Value& value) {
    const List list = value.asList();
    return (value.isList() || value.isNull()) && std::ranges::all_of(list, &Value::isNumber);
}

bool hasSoundLists(const Record& record) {
    const Value& slots = record[levelKeys::invShownHint];
    const Value& items = record[levelKeys::invFrameHint];
    return isListOfNumbers(slots) && isListOfNumbers(items) && slots.asList().size() == items.asList().size();
}

std::multimap<int, int> itemsInLists(const Record& record) {
    const List slots = record[levelKeys::invShownHint].asList();
    const List items = record[levelKeys::invFrameHint].asList();
    std::multimap<int, int> bySlot;
    for (std::size_t i = 0; i < items.size(); ++i)
        bySlot.emplace(slots[i].asInt(), items[i].asInt());
    return bySlot;
}

/// The slots' own entries say the same as the lists, and so stand in for them when they are damaged.
std::multimap<int, int> itemsInSlotEntries(const Record& record) {
    std::multimap<int, int> bySlot;
    for (int slot = 1; slot <= Inventory::inventaryitemcount; ++slot)
        bySlot.emplace(slot, record[slotKey(slot)].asList()[itemField].asInt());
    return bySlot;
}

} // namespace

Inventory::Inventory(Record record, const LevelDefinition& level)
    : record_(std::move(record)), damaged_(!hasSoundLists(record_)) {
    auto found = itemsInLists(record_);
    if (damaged_)
        found.merge(itemsInSlotEntries(record_));
    for (const auto& [slot, item] : found)
        if (level.findItem(item) && slotOf(item) == 0)
            items_.push_back(item);

    if (!record_.has(levelKeys::saved))
        for (const Item& item : level.items)
            if (item.heldAtStart)
                items_.push_back(item.id);
    save();
}

int Inventory::slotOf(int item) const {
    const auto place = std::ranges::find(items_, item);
    return place == items_.end() ? 0 : static_cast<int>(place - items_.begin()) + 1;
}

void Inventory::add(int item) {
    items_.insert(items_.begin(), item);
    save();
}

void Inventory::remove(int item) {
    std::erase(items_, item);
    save();
}

void Inventory::save() const {
    const List slots;
    const List items;
    for (int slot = 1; slot <= inventaryitemcount; ++slot)
        record_.set(slotKey(slot), List());
    for (int slot = 1; const int item : items_) {
        record_.set(slotKey(slot), List::of({true, true, item, "i" + std::to_string(item)}));
        slots.append(slot++);
        items.append(item);
    }
    record_.set(levelKeys::invShownHint, slots);
    record_.set(levelKeys::invFrameHint, items);
    record_.set(levelKeys::Gobj10, inventaryitemcount);
}

} // namespace qm

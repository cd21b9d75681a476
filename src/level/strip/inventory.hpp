#pragma once

#include "platform/record/value.hpp"

#include <vector>

namespace qm {

struct LevelDefinition;

/// The items that the player holds, newest first. Every change is in the level's record at once.
class Inventory {
public:
    static constexpr int inventaryitemcount = 30;

    /// Takes what it can from the record: known items, each once. A fresh record gets the starting items.
    Inventory(Record record, const LevelDefinition& level);

    /// Whether the record's lists were of the wrong form.
    bool wasDamaged() const { return damaged_; }
    const std::vector<int>& items() const { return items_; }
    /// From 1, or 0 for an item that is not held.
    int slotOf(int item) const;

    void add(int item);
    /// Closes the gap. Does nothing for an item that is not held.
    void remove(int item);

private:
    void save() const;

    Record record_;
    std::vector<int> items_;
    bool damaged_ = false;
};

} // namespace qm

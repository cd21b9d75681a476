#include "level/rules/level_definition.hpp"

#include <algorithm>

namespace qm {
namespace {

template <class Row, class Key>
const Row* findRow(const std::vector<Row>& table, Key Row::*column, Key key) {
    const auto row = std::ranges::find(table, key, column);
    return row == table.end() ? nullptr : &*row;
}

} // namespace

const View* LevelDefinition::findView(std::string_view label) const {
    return findRow(views, &View::label, label);
}

const View* LevelDefinition::findSpot(int spot) const {
    return findRow(views, &View::spot, spot);
}

const Item* LevelDefinition::findItem(int id) const {
    return findRow(items, &Item::id, id);
}

} // namespace qm

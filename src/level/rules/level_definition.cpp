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

std::vector<View> joined(std::initializer_list<std::vector<View>> parts) {
    std::vector<View> views;
    for (const std::vector<View>& part : parts)
        views.insert(views.end(), part.begin(), part.end());
    return views;
}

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

#include "level/rules/condition.hpp"

#include "level/rules/level.hpp"

namespace qm {

Condition operator<(Counter counter, int value) {
    return Condition([=](const Level& level) { return level[counter] < value; });
}

Condition operator>=(Counter counter, int value) {
    return !(counter < value);
}

Condition operator==(Counter counter, int value) {
    return Condition([=](const Level& level) { return level[counter] == value; });
}

Condition operator!(Condition condition) {
    return Condition([=](const Level& level) { return !condition(level); });
}

Condition operator&&(Condition first, Condition second) {
    return Condition([=](const Level& level) { return first(level) && second(level); });
}

Condition operator||(Condition first, Condition second) {
    return Condition([=](const Level& level) { return first(level) || second(level); });
}

Condition held(int item) {
    return Condition([=](const Level& level) { return level.isHeld(item); });
}

Condition inView(std::string_view view) {
    return Condition([=](const Level& level) { return level.view() == view; });
}

Condition openedFrom(std::string_view view) {
    return Condition([=](const Level& level) { return level.lastFrame() == view; });
}

Condition at(std::string_view clip, std::string_view label) {
    return Condition([=](const Level& level) { return level.gameMc()[clip].label() == label; });
}

Condition showing(std::string_view clip) {
    return Condition([=](const Level& level) { return level.gameMc().find(clip).onScreen(); });
}

} // namespace qm

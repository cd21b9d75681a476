#include "levels/puzzles/button_order.hpp"

#include <algorithm>

namespace qm {

void ButtonOrder::press(int button) {
    if (!solved())
        entered = button == answer[entered] ? entered + 1 : 0;
}

bool ButtonOrder::isLit(int button) const {
    return solved() || std::count(answer.begin(), answer.begin() + entered, button) > 0;
}

} // namespace qm

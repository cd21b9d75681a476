#include "shell/timeline.hpp"

namespace qm {

void Timeline::start(const Clip& root) {
    root_ = root;
    goTo(Screen::logo);
}

void Timeline::goTo(Screen screen) {
    root_.gotoAndStop(static_cast<int>(screen));
    enter_(screen);
}

} // namespace qm

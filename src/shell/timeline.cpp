#include "shell/timeline.hpp"

namespace qm {

void Timeline::start(const Clip& root) {
    root_ = root;
    goTo(Screen::logo);
}

void Timeline::onEnter(Screen screen, std::function<void()> script) {
    scripts_[screen].push_back(std::move(script));
}

void Timeline::goTo(Screen screen) {
    root_.gotoAndStop(static_cast<int>(screen));
    for (const auto& script : scripts_[screen])
        script();
}

} // namespace qm

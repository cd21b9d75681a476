#include "platform/display/stage.hpp"

#include "platform/display/stage_state.hpp"

#include <utility>

namespace qm {

Stage::Stage() : state_(std::make_unique<StageState>()) {}

Stage::~Stage() {
    // What the game has left behind may still reach for the stage as it goes.
    std::exchange(state_->retired, {}).clear();
    root().removeAdded();
    std::exchange(state_->tasks, {}).clear();
}

Clip Stage::root() const {
    return state_->root->clip();
}

Duration Stage::now() const {
    return state_->now;
}

Point Stage::pointer() const {
    return state_->pointer.position();
}

void Stage::setLanguage(const Language& language) {
    state_->language = findLanguage(language.key);
    ++state_->revision;
}

const Language& Stage::language() const {
    return *state_->language;
}

void Stage::retire(std::shared_ptr<void> object) {
    state_->retired.push_back(std::move(object));
}

void Stage::fault(std::string what) {
    state_->fault(std::move(what));
}

void Stage::advanceTo(Duration time) {
    state_->advanceTo(time);
    state_->endHostTurn();
}

std::optional<Duration> Stage::nextWake() const {
    return state_->nextWake();
}

void Stage::pointerMove(Point position) {
    state_->pointer.move(position);
    state_->endHostTurn();
}

void Stage::pointerPress(Point position) {
    state_->pointer.press(position);
    state_->endHostTurn();
}

void Stage::pointerRelease(Point position) {
    state_->pointer.release(position);
    state_->endHostTurn();
}

void Stage::pointerCancel() {
    state_->pointer.cancel();
    state_->endHostTurn();
}

void Stage::run(const std::function<void()>& handler) {
    state_->turn(handler);
    state_->endHostTurn();
}

std::shared_ptr<void> Stage::afterEachTurn(std::function<void()> check) {
    auto watcher = std::make_shared<std::function<void()>>(std::move(check));
    state_->turnWatchers.push_back(watcher);
    return watcher;
}

Clip Stage::clipAt(Point position) const {
    return state_->pointer.clipAt(position);
}

bool Stage::wantsHandCursor() const {
    return state_->pointer.wantsHandCursor();
}

std::vector<std::string> Stage::takeFaults() {
    return std::exchange(state_->faults, {});
}

} // namespace qm

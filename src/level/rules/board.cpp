#include "level/rules/board.hpp"

namespace qm {

Board::Board(BoardSite site)
    : level(site.level), clip(site.clip), timers(site.stage), gated(site.stage, site.gate),
      onSolved_(std::move(site.onSolved)) {}

Board::~Board() {
    stop();
}

void Board::reset() {
    stop();
    setUp();
}

void Board::stop() {
    timers.cancelAll();
    gated.cancelAll();
    for (const auto& [part, kind] : std::exchange(listening_, {})) {
        part.off(kind);
        part.setHandCursor(false);
    }
}

void Board::onPress(const Clip& part, std::function<void()> listener) {
    listen(part, Pointer::press, std::move(listener));
}

void Board::onClick(const Clip& part, std::function<void()> listener) {
    listen(part, Pointer::click, std::move(listener));
}

void Board::onRelease(const Clip& part, std::function<void()> listener) {
    listen(part, Pointer::release, std::move(listener));
}

void Board::listen(const Clip& part, Pointer kind, std::function<void()> listener) {
    part.on(kind, std::move(listener));
    part.setHandCursor(true);
    listening_.emplace_back(part, kind);
}

void Board::solve(Duration pause) {
    stop();
    onSolved_(pause);
}

} // namespace qm

#include "levels/puzzles/button_order_board.hpp"

namespace qm {
namespace {

constexpr Duration pauseWhenSolved = 200ms;

} // namespace

ButtonOrderBoard::ButtonOrderBoard(const BoardSite& site, const ButtonOrder& start, Cue sound)
    : Board(site), start_(start), sound_(sound) {}

void ButtonOrderBoard::setUp() {
    order_ = start_;
    show();
    for (int button = 1; button <= order_.buttons; ++button)
        onClick(clip.child("b", button), [this, button] { mc24fun(button); });
}

void ButtonOrderBoard::mc24fun(int button) {
    level.playsound(sound_);
    order_.press(button);
    show();
    if (order_.solved())
        solve(pauseWhenSolved);
}

void ButtonOrderBoard::show() const {
    for (int button = 1; button <= order_.buttons; ++button)
        clip.child("b", button).gotoAndStop(order_.isLit(button) ? 2 : 1);

    const Clip gauge = clip["loadmc"];
    const int presses = static_cast<int>(order_.answer.size());
    gauge.gotoAndStop(1 + order_.entered * (gauge.frameCount() - 1) / presses);
}

} // namespace qm

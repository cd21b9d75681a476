#include "levels/level10/sorting_rings.hpp"

namespace qm::level10 {
namespace {

constexpr int ringCount = 4;
constexpr Duration pauseWhenSolved = 300ms;

// clang-format off
/// What each button turns. A ring's places are its top, right, bottom and left.
const std::vector<Ring> groups{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16},
                               {2, 8}, {3, 9}, {10, 16}, {7, 13}};
const std::vector<int> mixed {1, 2, 3, 4,   1, 2, 3, 4,   1, 2, 3, 4,   1, 2, 3, 4};
const std::vector<int> sorted{3, 3, 3, 3,   2, 2, 2, 2,   4, 4, 4, 4,   1, 1, 1, 1};
// clang-format on

} // namespace

void SortingRingsBoard::setUp() {
    stones_ = mixed;
    show(stones_);
    for (int button = 1; button <= std::ssize(groups); ++button)
        onClick(clip.child("n", button), [this, button] { press(button); });
}

void SortingRingsBoard::press(int button) {
    level.playsound(clickSound);
    const Clip track = button <= ringCount ? clip.child("a", button) : Clip();
    track.setGlow(selectionGlow);
    slideRound(groups[button - 1], [this, button, track] {
        track.setGlow(std::nullopt);
        turn(groups[button - 1], stones_);
        show(stones_);
        if (stones_ == sorted)
            solve(pauseWhenSolved);
    });
}

} // namespace qm::level10

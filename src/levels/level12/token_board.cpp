#include "levels/level12/token_board.hpp"

#include <algorithm>

namespace qm::level12 {
namespace {

constexpr int emptyFrame = 6;
constexpr Duration legTime = 300ms;
constexpr Duration pauseWhenSolved = 20ms;
/// A token that cannot move rocks from side to side, this far and this often.
constexpr double shakeReach = 7;
constexpr int shakes = 4;
constexpr Duration shakeTime = 50ms;
/// Meanwhile the tokens in its way glow, for this long.
constexpr Glow blockerGlow{.rgb = 0xff5a36, .alpha = 1, .blur = 22};
constexpr Duration blockersShown = 900ms;

} // namespace

void TokenBoard::setUp() {
    tokens_ = {};
    selected_ = 0;
    show();
    for (int cell = 1; cell <= Tokens::cells; ++cell)
        onPress(cellClip(cell), [this, cell] { onJKL(cell); });
}

void TokenBoard::onJKL(int cell) {
    if (tokens_.tokenOn(cell) != 0 && tokens_.targets(cell).empty())
        return refuse(cell);
    level.playsound("puz2");
    if (isTarget(cell))
        travel(cell);
    else if (selected_ == 0 || tokens_.tokenOn(cell) == 0)
        select(cell);
}

void TokenBoard::select(int cell) {
    selected_ = tokens_.targets(cell).empty() ? 0 : cell;
    show();
}

void TokenBoard::refuse(int cell) {
    level.playsound("stuck");
    rock(cellClip(cell), cellClip(cell).position(), shakes);
    for (const int blocker : tokens_.blockers(cell))
        cellClip(blocker).setGlow(blockerGlow);
    timers.after(blockersShown, [this] { show(); });
}

void TokenBoard::rock(const Clip& token, Point home, int left) {
    const double side = left == 1 ? 0 : left % 2 == 0 ? shakeReach : -shakeReach;
    gated.tween(token, shakeTime, {.position = Point{home.x + side, home.y}}, [this, token, home, left] {
        if (left > 1)
            rock(token, home, left - 1);
    });
}

void TokenBoard::travel(int target) {
    std::vector<Point> way;
    for (const int cell : Tokens::legs(selected_, target))
        way.push_back(cellClip(cell).position());

    slideAlong(way, [this, target, home = cellClip(selected_).position()] {
        // The clip goes home empty; it is the target's that shows the token now.
        cellClip(std::exchange(selected_, 0)).setPosition(home);
        tokens_.moveTo(target);
        show();
        if (tokens_.solved())
            solve(pauseWhenSolved);
    });
}

void TokenBoard::slideAlong(const std::vector<Point>& way, const std::function<void()>& then) {
    if (way.empty())
        return then();
    gated.tween(cellClip(selected_), legTime, {.position = way.front()},
                [this, rest = std::vector(way.begin() + 1, way.end()), then] { slideAlong(rest, then); });
}

void TokenBoard::show() const {
    for (int cell = 1; cell <= Tokens::cells; ++cell) {
        const int token = tokens_.tokenOn(cell);
        cellClip(cell).gotoAndStop(token != 0 ? token : emptyFrame);
        cellClip(cell).setGlow(cell == selected_ ? std::optional(selectionGlow) : std::nullopt);
        clip.child("n", cell).gotoAndStop(isTarget(cell) ? 2 : 1);
    }
}

bool TokenBoard::isTarget(int cell) const {
    return selected_ != 0 && std::ranges::count(tokens_.targets(selected_), cell) > 0;
}

} // namespace qm::level12

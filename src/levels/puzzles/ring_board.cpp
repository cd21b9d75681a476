#include "levels/puzzles/ring_board.hpp"

namespace qm {
namespace {

constexpr Duration turnTime = 500ms;

} // namespace

void RingBoard::show(const std::vector<int>& pieces) const {
    int place = 0;
    for (const int piece : pieces)
        placeClip(++place).gotoAndStop(piece);
}

void RingBoard::slideRound(const Ring& ring, std::function<void()> then) {
    std::vector<std::pair<Clip, Point>> homes;
    for (const int place : ring)
        homes.emplace_back(placeClip(place), placeClip(place).position());

    for (std::size_t next = 1; next < homes.size(); ++next)
        gated.tween(homes[next - 1].first, turnTime, {.position = homes[next].second});
    // Started last, this one ends last.
    gated.tween(homes.back().first, turnTime, {.position = homes.front().second},
                [homes, then = std::move(then)] {
                    for (const auto& [piece, home] : homes)
                        piece.setPosition(home);
                    then();
                });
}

} // namespace qm

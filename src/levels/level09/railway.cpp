#include "levels/level09/railway.hpp"

#include <algorithm>
#include <utility>

namespace qm::level09 {
namespace {

using Positions = std::array<int, Railway::levers>;

constexpr Positions positionCounts{3, 2, 2, 3};
constexpr int any = 0;

/// A way between two halts, and the position of each lever that it needs.
struct Stretch {
    int from, to;
    Positions needs;

    bool joins(int one, int other) const {
        return from == std::min(one, other) && to == std::max(one, other);
    }
    bool isOpen(const Positions& positions) const {
        return std::ranges::equal(needs, positions,
                                  [](int need, int is) { return need == any || need == is; });
    }
};

// clang-format off
constexpr Stretch stretches[]{
    {1, 2, {  1, any, any, any}},
    {2, 3, {  3,   1, any, any}},
    {2, 3, {  3, any,   1, any}},
    {2, 4, {  2,   1, any, any}},
    {3, 5, {any,   2, any,   2}},
    {4, 5, {any, any,   2,   1}},
    {5, 6, {any, any, any,   3}},
};
// clang-format on

} // namespace

void Railway::pull(int lever) {
    held_ = false;
    positions_[lever - 1] = position(lever) % positionCounts[lever - 1] + 1;
}

void Railway::tap(int halt) {
    if (!std::exchange(held_, false)) {
        held_ = halt == engine_;
        return;
    }

    const auto leadsThere = [&](const Stretch& way) { return way.joins(engine_, halt); };
    const auto isOpen = [&](const Stretch& way) { return leadsThere(way) && way.isOpen(positions_); };
    if (std::ranges::none_of(stretches, leadsThere))
        *this = {};
    else
        engine_ = std::ranges::any_of(stretches, isOpen) ? halt : 1;
}

} // namespace qm::level09

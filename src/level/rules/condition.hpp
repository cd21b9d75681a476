#pragma once

#include "level/rules/counter.hpp"

#include <functional>
#include <utility>

namespace qm {

class Level;

/// A question about the level in play, written as `puzzle1 >= 1 && !held(knife)`. The default holds always.
class Condition {
public:
    Condition() = default;
    explicit Condition(std::function<bool(const Level&)> test) : test_(std::move(test)) {}

    bool operator()(const Level& level) const { return !test_ || test_(level); }

private:
    std::function<bool(const Level&)> test_;
};

Condition operator<(Counter counter, int value);
Condition operator>=(Counter counter, int value);
Condition operator==(Counter counter, int value);

Condition operator!(Condition condition);
Condition operator&&(Condition first, Condition second);
Condition operator||(Condition first, Condition second);

inline const Condition always;
/// The last row of a table.
inline const Condition otherwise;
inline const Condition never = !always;

Condition held(int item);
Condition inView(std::string_view view);
/// Whether the inner view that is shown was opened from this view.
Condition openedFrom(std::string_view view);
/// Whether a clip of the view has reached this label and not yet the next.
Condition at(std::string_view clip, std::string_view label);
/// Whether the view has this clip and shows it.
Condition showing(std::string_view clip);

} // namespace qm

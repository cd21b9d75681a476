#pragma once

#include <string_view>

namespace qm {

/// A number in the level's record. It starts at 0 and only grows, and all that a view shows follows from
/// such numbers, so the record needs no list of them to be saved, restored or reset.
struct Counter {
    std::string_view key;
};

/// One deed of the player. It is done once its counter has reached the value.
struct Step {
    Counter counter;
    int value = 1;
};

} // namespace qm

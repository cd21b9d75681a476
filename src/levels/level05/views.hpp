#pragma once

#include "level/rules/level_definition.hpp"

#include <vector>

namespace qm::level05 {

/// The gate, its clockwork guard, and the scroll with the order of his buttons.
std::vector<View> gateViews();

/// The garden, its close-ups, and the clues of its two locks.
std::vector<View> gardenViews();

} // namespace qm::level05

#pragma once

#include "level/rules/hint.hpp"
#include "level/rules/level.hpp"

namespace qm::level05 {

/// Sets up the garden's nine lost lanterns. Each one found is hung on the balloon stall, and the last
/// takes away its curtain.
void hideLanterns(Level& level);

/// Sets up the stall's balloons, which carry off the crate in front of the trunk.
void offerBalloons(Level& level);

/// Marks the first lantern that is still lost, going to the garden for it.
HintTable lanternHints();

} // namespace qm::level05

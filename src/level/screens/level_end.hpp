#pragma once

#include "level/level_context.hpp"

#include <array>
#include <functional>

namespace qm {

/// 0 to 3. A star is won up to and including its limit.
int starsFor(int seconds, const std::array<int, 3>& starLimits);

/// Has the pictures of the level-complete screen got ready.
void prepareLevelEnd(const LevelContext& context);

/// Builds the level-complete panel on the level clip, and gives the result that it shows.
LevelResult openLevelEnd(LevelContext& context, int seconds, std::function<void()> playAgain);

} // namespace qm

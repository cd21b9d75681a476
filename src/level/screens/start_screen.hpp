#pragma once

#include "level/level_context.hpp"

#include <functional>

namespace qm {

enum class StartChoice { afresh, resume };

/// Builds the start screen on the level clip. Continue, and the question before starting over, are there
/// only if the level `canResume`. `start` must take the screen away, so that it is called once.
void openStartScreen(LevelContext& context, bool canResume, std::function<void(StartChoice)> start);

} // namespace qm

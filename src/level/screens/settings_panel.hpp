#pragma once

#include "level/level_context.hpp"

namespace qm {

/// Opens the in-level settings in `holder`, and stops the clock until they are closed.
/// `level_skipfun` hears whether a skip of the level was bought.
void openSettingsPanel(LevelContext& context, const Clip& holder, LevelHelp::Callback level_skipfun);

} // namespace qm

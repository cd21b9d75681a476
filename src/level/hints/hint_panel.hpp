#pragma once

#include "level/level_context.hpp"

namespace qm {

/// Opens the panel with the hint `name`: the picture with that label in the level's class `hints`, the
/// text `hint_NAME`, or both. It stays, through changes of view, until its button is pressed.
void openHintPanel(LevelContext& context, const Clip& screen, std::string_view name);

} // namespace qm

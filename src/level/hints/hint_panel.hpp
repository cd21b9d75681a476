#pragma once

#include "level/level_context.hpp"
#include "level/rules/level_definition.hpp"

namespace qm {

/// What the panel's heading calls it: a hint that was asked for, or the rules of a puzzle.
enum class HintHeading { hint, rules };

/// Opens the panel with the hint `name`: the picture with that label in the level's class `hints`, the
/// text `hint_NAME`, or both. Words alone stand in the band `band`. It stays, through changes of view,
/// until its button is pressed.
void openHintPanel(LevelContext& context, const Clip& screen, std::string_view name,
                   HintHeading heading = HintHeading::hint, RulesBand band = RulesBand::low);
/// The panel's label at which words alone stand in that band.
std::string_view wordsLabelOf(RulesBand band);

} // namespace qm

#pragma once

#include "platform/paint/surface.hpp"

#include <vector>

namespace qm {

/// The boxes of the screen round the stage's box, where the stage does not reach.
std::vector<Rect> marginsOf(const Rect& screen, const Rect& stageBox);

/// Fills the margins of `picture` from the stage that it shows in `stageBox`: the scene, spread over the
/// whole screen, blurred far out of focus and darkened, so that it seems to go on past the stage's edges
/// without drawing the eye. Returns the boxes that it painted.
std::vector<Rect> paintMargins(const Surface& picture, const Rect& stageBox);

} // namespace qm

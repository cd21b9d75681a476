#pragma once

#include "platform/display/clip.hpp"
#include "platform/paint/surface.hpp"

namespace qm {

/// The light round a picture's edge, or just within it, without the picture. The blur is in pixels.
Raster glowOf(const Raster& picture, const Glow& glow);

} // namespace qm

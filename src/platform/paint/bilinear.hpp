#pragma once

#include "platform/paint/surface.hpp"

namespace qm {

class PaintCrew;

/// Lays a raster over the target, turned or scaled by `placement` (from the space that the raster was
/// drawn in to the target's pixels), faded by `alpha` and kept within `box`. Its pixels are filtered
/// bilinearly and nothing lies beyond its edges, as with Cairo's bilinear filter, whose picture this
/// matches to two levels in a channel; but it visits only the pixels that the raster can reach, and takes
/// about a third of Cairo's time for a raster that is turned. A crew, if given, shares a large box out.
void paintBilinear(const Surface& target, const Raster& raster, const Matrix& placement, double alpha,
                   const Rect& box, PaintCrew* crew = nullptr);

} // namespace qm

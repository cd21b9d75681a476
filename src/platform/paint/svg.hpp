#pragma once

#include "platform/package/definition.hpp"
#include "platform/paint/surface.hpp"

namespace qm {

/// Draws the part `bounds` of a drawing's SVG as seen through `map`. What cannot be read stays blank.
Raster rasteriseSvg(const std::string& svg, const Rect& bounds, const Matrix& map);

/// Fills in `bounds` and `coversStage`, by rasterising. Returns the reason if the SVG cannot be drawn.
std::optional<std::string> measure(Drawing& drawing);

} // namespace qm

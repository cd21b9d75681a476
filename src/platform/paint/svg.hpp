#pragma once

#include "platform/package/definition.hpp"
#include "platform/paint/surface.hpp"

#include <functional>

namespace qm {

/// No drawing is measured further out than this, so no drawing that the packer writes reaches beyond it.
inline constexpr Rect drawingWorld{-2 * stageWidth, -3 * stageHeight, 6 * stageWidth, 7 * stageHeight};

class PaintCrew;

/// Draws the part `bounds` of a drawing's SVG as seen through `map`. What cannot be read stays blank. A
/// crew, if any, shares out the bands of a large drawing; the caller is the thread that the crew helps.
Raster rasteriseSvg(const std::string& svg, const Rect& bounds, const Matrix& map, PaintCrew* crew = nullptr);
/// Draws as a crew's bands do (see above), but a strip of `rows` rows at a time, from the top down, on one
/// thread and on the memory of one strip: `take` has each strip, whose box says where it lies, before the
/// next is drawn, and says whether to go on.
void rasteriseSvgInStrips(const std::string& svg, const Rect& bounds, const Matrix& map, int rows,
                          const std::function<bool(const Raster& strip)>& take);

/// The map that a smooth drawing is rasterised under, from the one it is shown under: about half the size,
/// and with the edges of its bounds still on whole pixels where they are so under `shown`, so that a shade
/// as large as the stage keeps its edges sharp. A shade or a glow of smooth colours loses nothing that a
/// quarter of the pixels would keep.
Matrix smoothMap(const Matrix& shown, const Rect& bounds);

/// Fills in `bounds`, `coversStage` and `smooth`, by rasterising. Returns the reason if the SVG cannot be
/// drawn.
std::optional<std::string> measure(Drawing& drawing);

} // namespace qm

#pragma once

#include "platform/package/definition.hpp"
#include "platform/paint/folded_raster.hpp"

#include <functional>
#include <optional>

namespace qm {

class PaintCrew;

/// Something to rasterise: a drawing or a text, or the glow of one, under a linear map.
struct Picture {
    std::shared_ptr<const PackageContent> package; ///< keeps `drawing` and `style` alive
    const Drawing* drawing = nullptr;
    const TextStyle* style = nullptr;
    std::string words;
    const Language* language = nullptr;
    Matrix map; ///< from its own coordinates to its raster's pixels
    std::optional<Glow> glow;

    /// In its own coordinates.
    Rect bounds() const { return drawing ? drawing->bounds : style->box; }
    /// Equal for pictures that come out alike.
    std::size_t key() const;
    /// About how much memory its raster takes.
    std::size_t bytes() const;
    /// A crew, if any, helps to draw a large drawing (see `rasteriseSvg`).
    Raster rasterise(PaintCrew* crew = nullptr) const;
    /// Rasterised and folded. A drawing is drawn a strip at a time, so that its whole raster is never held;
    /// after each, `goOn`, told the part of its rows drawn so far, may stop it, and then nothing comes.
    std::optional<FoldedRaster> fold(const std::function<bool(double drawn)>& goOn) const;
};

} // namespace qm

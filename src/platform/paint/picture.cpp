#include "platform/paint/picture.hpp"

#include "platform/paint/glow.hpp"
#include "platform/paint/svg.hpp"
#include "platform/text/text_layout.hpp"

#include <cmath>

namespace qm {
namespace {

template <typename... Values>
std::size_t hashOf(const Values&... values) {
    std::size_t hash = 0;
    const auto add = [&](std::size_t value) {
        hash = (hash ^ value) * 0x9e3779b97f4a7c15;
        hash ^= hash >> 29;
    };
    (add(std::hash<Values>{}(values)), ...);
    return hash;
}

/// Rounding makes maps that were multiplied in different orders agree.
std::size_t hashOfMap(const Matrix& map) {
    const auto rounded = [](double value) { return std::lround(value * 8192); };
    return hashOf(rounded(map.a), rounded(map.b), rounded(map.c), rounded(map.d));
}

std::size_t hashOfStyle(const TextStyle& s) {
    return hashOf(s.box.x, s.box.y, s.box.width, s.box.height, s.family, s.size, s.bold, s.italic, s.anchor,
                  s.rgb, s.outlineRgb, s.outlineWidth);
}

/// Of a strip of a drawing that is folded as it is drawn: the smaller, the sooner a worker hears that its
/// drawing is wanted on screen (see `fold`), but each strip walks the whole drawing: strips of 2 MB draw a
/// scene 5 to 10 % slower than strips of 4 MB, and of 1 MB 20 to 35 %.
constexpr std::size_t stripBytes = 2 << 20;

} // namespace

std::size_t Picture::key() const {
    const Rect box = bounds();
    return hashOf(drawing ? drawing->hash : hashOf(words, language, hashOfStyle(*style)), box.width,
                  box.height, hashOfMap(map),
                  glow ? hashOf(glow->rgb, glow->alpha, glow->blur, glow->inner) : 0);
}

std::size_t Picture::bytes() const {
    const Rect box = map(bounds()).roundedOut();
    return static_cast<std::size_t>(box.width * box.height) * sizeof(std::uint32_t);
}

Raster Picture::rasterise(PaintCrew* crew) const {
    Raster raster = drawing ? rasteriseSvg(drawing->svg, drawing->bounds, map, crew)
                            : TextLayout(words, *style, *language).rasterise(map);
    return glow ? glowOf(raster, *glow) : std::move(raster);
}

std::optional<FoldedRaster> Picture::fold(const std::function<bool(double drawn)>& goOn) const {
    if (!drawing || glow)
        return FoldedRaster(rasterise());
    FoldedRaster::Folder folder(map(bounds()));
    const Rect box = map(bounds()).roundedOut();
    bool stopped = false;
    rasteriseSvgInStrips(
        drawing->svg, drawing->bounds, map, folder.stripRows(stripBytes), [&](const Raster& strip) {
            folder.add(strip);
            stopped = strip.box.bottom() < box.bottom() && !goOn((strip.box.bottom() - box.y) / box.height);
            return !stopped;
        });
    if (stopped)
        return std::nullopt;
    return std::move(folder).folded();
}

} // namespace qm

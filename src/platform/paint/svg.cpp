#include "platform/paint/svg.hpp"

#include "platform/paint/ink.hpp"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <sstream>

namespace qm {
namespace {

using Handle = Owned<RsvgHandle, g_object_unref>;

/// How far a blur may spread beyond the shapes.
constexpr double filterMargin = 64;

/// The handle has no base address, so the library follows no reference out of the document.
Handle parse(const std::string& svg, const Rect& viewport, const Matrix& m, GError** error) {
    std::ostringstream document;
    document.imbue(std::locale::classic());
    document.precision(9);
    document << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << viewport.width << R"(" height=")"
             << viewport.height << R"("><g transform="matrix()" << m.a << ' ' << m.b << ' ' << m.c << ' '
             << m.d << ' ' << m.e - viewport.x << ' ' << m.f - viewport.y << ")\">" << svg << "</g></svg>";
    const std::string_view text = document.view();
    return Handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), error));
}

} // namespace

Raster rasteriseSvg(const std::string& svg, const Rect& bounds, const Matrix& map) {
    Raster raster(map(bounds));
    if (const Handle handle = parse(svg, raster.box, map, nullptr)) {
        const Canvas canvas(cairo_create(raster.surface.get()));
        const RsvgRectangle viewport{0, 0, raster.box.width, raster.box.height};
        rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, nullptr);
    }
    return raster;
}

std::optional<std::string> measure(Drawing& drawing) {
    constexpr Rect stage{0, 0, stageWidth, stageHeight};
    GError* error = nullptr;
    RsvgRectangle ink{};
    if (const Handle handle = parse(drawing.svg, stage, {}, &error)) {
        const RsvgRectangle viewport{0, 0, stageWidth, stageHeight};
        rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, nullptr, &error);
    }
    if (const Owned<GError, g_error_free> failure{error})
        return failure->message;

    // The library's box knows nothing of clipping or of clear gradients: only the pixels tell.
    const double margin = drawing.svg.find("<filter") == std::string::npos ? 2 : filterMargin;
    const Raster raster = rasteriseSvg(
        drawing.svg, Rect{ink.x, ink.y, ink.width, ink.height}.grown(margin).intersected(drawingWorld), {});
    drawing.bounds = inkOf(raster).box;
    drawing.coversStage = raster.box.intersected(stage) == stage;
    const auto pixels = pixelsOf(raster.surface);
    const auto width = static_cast<std::size_t>(raster.box.width);
    const auto opaque = [](std::uint32_t pixel) { return pixel >> 24 == 0xff; };
    for (std::size_t start = 0; drawing.coversStage && start < pixels.size(); start += width) {
        const double y = raster.box.y + double(start / width);
        if (y >= 0 && y < stageHeight)
            drawing.coversStage =
                std::ranges::all_of(pixels.subspan(start + static_cast<std::size_t>(-raster.box.x),
                                                   static_cast<std::size_t>(stageWidth)),
                                    opaque);
    }
    return std::nullopt;
}

} // namespace qm

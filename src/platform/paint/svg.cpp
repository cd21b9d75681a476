#include "platform/paint/svg.hpp"

#include "platform/paint/ink.hpp"
#include "platform/paint/paint_crew.hpp"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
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

/// Below this many pixels, one thread draws sooner than a crew does.
constexpr double leastInBands = 512.0 * 512;
/// Bands for each thread of the crew, so that a band of much detail holds up the rest the less.
constexpr int bandsPerHand = 2;

/// Draws on `target` the rows of the raster's box from `top` down, with a handle parsed for that box.
void drawOn(cairo_surface_t* target, const Handle& handle, const Rect& box, int top) {
    if (!handle)
        return;
    const Canvas canvas(cairo_create(target));
    cairo_translate(canvas.get(), 0, -top);
    const RsvgRectangle viewport{0, 0, box.width, box.height};
    rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, nullptr);
}

void drawOn(cairo_surface_t* target, const std::string& svg, const Matrix& map, const Rect& box, int top) {
    drawOn(target, parse(svg, box, map, nullptr), box, top);
}

/// A surface over rows of another's memory, from `top`, `rows` of them.
Surface rowsOf(cairo_surface_t* whole, int top, int rows) {
    const int stride = cairo_image_surface_get_stride(whole);
    return Surface(cairo_image_surface_create_for_data(
        cairo_image_surface_get_data(whole) + std::ptrdiff_t(top) * stride, CAIRO_FORMAT_ARGB32,
        cairo_image_surface_get_width(whole), rows, stride));
}

/// Pixels that differ by no more than this in any channel look the same.
constexpr int unseenDifference = 2;
/// Smaller drawings are not worth the test: they take little memory whole.
constexpr double leastWorthHalving = stageWidth * stageHeight / 16.0;
/// Drawings are measured for a stage of 1552 by 873, on whose pixels and half pixels few of the art's
/// lines fall: at a size where a hard edge falls on whole pixels both whole and halved, it would pass for
/// smooth.
constexpr double unevenScale = 97.0 / 80;

/// Whether the drawing, rasterised under `smoothMap` and laid at full size as the screen lays it, looks the
/// same as rasterised whole.
bool losesNothingAtHalfSize(const Drawing& drawing) {
    if (drawing.bounds.width * drawing.bounds.height < leastWorthHalving)
        return false;
    const Matrix shown = Matrix::scaling(unevenScale, unevenScale);
    const Matrix halved = smoothMap(shown, drawing.bounds);
    const Raster whole = rasteriseSvg(drawing.svg, drawing.bounds, shown);
    const Raster half = rasteriseSvg(drawing.svg, drawing.bounds, halved);
    const Raster back(whole.box);
    {
        const Canvas canvas(cairo_create(back.surface.get()));
        cairo_translate(canvas.get(), -back.box.x, -back.box.y);
        applyMatrix(canvas.get(), shown * halved.inverted());
        cairo_set_source_surface(canvas.get(), half.surface.get(), half.box.x, half.box.y);
        cairo_pattern_set_filter(cairo_get_source(canvas.get()), CAIRO_FILTER_BILINEAR);
        cairo_pattern_set_extend(cairo_get_source(canvas.get()), CAIRO_EXTEND_PAD);
        cairo_paint(canvas.get());
    }
    const auto channel = [](std::uint32_t pixel, int shift) { return int(pixel >> shift & 0xff); };
    return std::ranges::equal(
        pixelsOf(whole.surface), pixelsOf(back.surface), [&](std::uint32_t a, std::uint32_t b) {
            return std::ranges::all_of(std::array{0, 8, 16, 24}, [&](int shift) {
                return std::abs(channel(a, shift) - channel(b, shift)) <= unseenDifference;
            });
        });
}

} // namespace

Raster rasteriseSvg(const std::string& svg, const Rect& bounds, const Matrix& map, PaintCrew* crew) {
    Raster raster(map(bounds));
    const bool inBands = crew && crew->hands() > 1 && raster.box.width * raster.box.height >= leastInBands;
    if (!inBands) {
        drawOn(raster.surface.get(), svg, map, raster.box, 0);
        return raster;
    }
    // Each band on a surface of its own over its rows, with a handle of its own: a handle is for one thread.
    // A pixel comes out as in a drawing of the whole, blurs too, but that the rounding of a gradient may
    // differ by a few levels, as much at the edge of a band as anywhere.
    cairo_surface_t* whole = raster.surface.get();
    cairo_surface_flush(whole);
    const int height = cairo_image_surface_get_height(whole);
    const int bands = std::min(crew->hands() * bandsPerHand, height);
    crew->share(bands, [&](int band) {
        const int top = height * band / bands;
        const Surface rows = rowsOf(whole, top, height * (band + 1) / bands - top);
        drawOn(rows.get(), svg, map, raster.box, top);
        cairo_surface_flush(rows.get());
    });
    cairo_surface_mark_dirty(whole);
    return raster;
}

void rasteriseSvgInStrips(const std::string& svg, const Rect& bounds, const Matrix& map, int rows,
                          const std::function<bool(const Raster& strip)>& take) {
    const Rect box = map(bounds).roundedOut();
    const auto height = static_cast<int>(box.height);
    rows = std::clamp(rows, 1, std::max(height, 1));
    const Handle handle = parse(svg, box, map, nullptr);
    const Raster strip(Rect{box.x, box.y, box.width, double(rows)});
    cairo_surface_t* memory = strip.surface.get();
    const int stride = cairo_image_surface_get_stride(memory);
    for (int top = 0; top < height; top += rows) {
        const int count = std::min(rows, height - top);
        cairo_surface_flush(memory);
        if (top != 0)
            std::memset(cairo_image_surface_get_data(memory), 0, std::size_t(count) * std::size_t(stride));
        Raster drawn({box.x, box.y + top, box.width, double(count)}, rowsOf(memory, 0, count));
        drawOn(drawn.surface.get(), handle, box, top);
        cairo_surface_flush(drawn.surface.get());
        if (!take(drawn))
            return;
    }
}

Matrix smoothMap(const Matrix& shown, const Rect& bounds) {
    const Rect box = shown(bounds);
    // A hair short of whole pixels, so that rounding adds no row or column of nothing.
    constexpr double hair = 1e-9;
    const auto halved = [](double length) {
        return length < 2 ? 1 : (std::round(length / 2) - hair) / length;
    };
    return shown * Matrix::scaling(halved(box.width), halved(box.height));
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
    drawing.smooth = losesNothingAtHalfSize(drawing);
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

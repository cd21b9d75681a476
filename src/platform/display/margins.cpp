#include "platform/display/margins.hpp"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

/// The stage is shrunk to about this many pixels across before it is blurred: what is left of the scene is
/// its colours, and the blur costs next to nothing.
constexpr double blurredWidth = 64;
constexpr int blurRadius = 3;
constexpr int blurPasses = 3;
/// The night that the margins sink into away from the stage: how much of it covers the scene at the stage's
/// edge, and how much at the screen's.
constexpr std::uint32_t night = 0x0d0a1c;
constexpr double nearShade = 0.45;
constexpr double farShade = 0.8;

/// The box's pixels, each the mean of a `step` by `step` block of the picture.
Surface shrunk(const Surface& picture, const Rect& box, int step, int width, int height) {
    Surface small = makeSurface(width, height, CAIRO_FORMAT_RGB24);
    const auto from = pixelsOf(picture);
    const auto to = pixelsOf(small);
    const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(picture.get()) / 4);
    const auto left = static_cast<std::size_t>(box.x);
    const auto top = static_cast<std::size_t>(box.y);
    const auto across = static_cast<std::size_t>(step);
    for (std::size_t y = 0; y < std::size_t(height); ++y)
        for (std::size_t x = 0; x < std::size_t(width); ++x) {
            std::uint32_t sums[3] = {};
            for (std::size_t row = top + y * across; row < top + (y + 1) * across; ++row) {
                const std::uint32_t* pixel = from.data() + row * stride + left + x * across;
                for (std::size_t i = 0; i < across; ++i, ++pixel) {
                    sums[0] += *pixel >> 16 & 0xff;
                    sums[1] += *pixel >> 8 & 0xff;
                    sums[2] += *pixel & 0xff;
                }
            }
            const double scale = 1 / double(across * across);
            const auto channel = [&](int i) {
                return static_cast<std::uint32_t>(std::lround(sums[i] * scale));
            };
            to[y * std::size_t(width) + x] = channel(0) << 16 | channel(1) << 8 | channel(2);
        }
    cairo_surface_mark_dirty(small.get());
    return small;
}

/// A running mean along each row, then each column, with the edge pixels standing in beyond the edges.
/// Three passes come close to a Gaussian.
void blur(const Surface& small) {
    const auto pixels = pixelsOf(small);
    const int width = cairo_image_surface_get_width(small.get());
    const int height = cairo_image_surface_get_height(small.get());
    std::vector<std::uint32_t> line;
    const auto pass = [&](int count, int length, auto at) {
        for (int i = 0; i < count; ++i) {
            line.resize(std::size_t(length));
            for (int j = 0; j < length; ++j)
                line[std::size_t(j)] = pixels[at(i, j)];
            for (int j = 0; j < length; ++j) {
                std::uint32_t sums[3] = {};
                for (int k = j - blurRadius; k <= j + blurRadius; ++k) {
                    const std::uint32_t pixel = line[std::size_t(std::clamp(k, 0, length - 1))];
                    sums[0] += pixel >> 16 & 0xff;
                    sums[1] += pixel >> 8 & 0xff;
                    sums[2] += pixel & 0xff;
                }
                constexpr std::uint32_t taps = 2 * blurRadius + 1;
                pixels[at(i, j)] = (sums[0] / taps) << 16 | (sums[1] / taps) << 8 | sums[2] / taps;
            }
        }
    };
    const auto w = std::size_t(width);
    for (int round = 0; round < blurPasses; ++round) {
        pass(height, width, [&](int row, int column) { return std::size_t(row) * w + std::size_t(column); });
        pass(width, height, [&](int column, int row) { return std::size_t(row) * w + std::size_t(column); });
    }
    cairo_surface_mark_dirty(small.get());
}

} // namespace

std::vector<Rect> marginsOf(const Rect& screen, const Rect& stageBox) {
    const std::vector<Rect> sides = {
        {screen.x, screen.y, screen.width, stageBox.y - screen.y},
        {screen.x, stageBox.bottom(), screen.width, screen.bottom() - stageBox.bottom()},
        {screen.x, stageBox.y, stageBox.x - screen.x, stageBox.height},
        {stageBox.right(), stageBox.y, screen.right() - stageBox.right(), stageBox.height},
    };
    std::vector<Rect> margins;
    std::ranges::copy_if(sides, std::back_inserter(margins), [](const Rect& side) { return !side.empty(); });
    return margins;
}

std::vector<Rect> paintMargins(const Surface& picture, const Rect& stageBox) {
    const Rect screen{0, 0, double(cairo_image_surface_get_width(picture.get())),
                      double(cairo_image_surface_get_height(picture.get()))};
    const std::vector<Rect> margins = marginsOf(screen, stageBox);
    if (margins.empty())
        return margins;

    const int step = std::max(1, static_cast<int>(std::lround(stageBox.width / blurredWidth)));
    const int width = std::max(1, static_cast<int>(stageBox.width) / step);
    const int height = std::max(1, static_cast<int>(stageBox.height) / step);
    const Surface small = shrunk(picture, stageBox, step, width, height);
    blur(small);

    // The blurred scene lies under the stage, and goes on beyond it as in a mirror, so that each margin meets
    // the colours of the stage's edge.
    const Canvas canvas(cairo_create(picture.get()));
    for (const Rect& margin : margins)
        cairo_rectangle(canvas.get(), margin.x, margin.y, margin.width, margin.height);
    cairo_clip(canvas.get());
    cairo_save(canvas.get());
    cairo_translate(canvas.get(), stageBox.x, stageBox.y);
    cairo_scale(canvas.get(), stageBox.width / width, stageBox.height / height);
    cairo_set_source_surface(canvas.get(), small.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(canvas.get()), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(canvas.get()), CAIRO_EXTEND_REFLECT);
    cairo_paint(canvas.get());
    cairo_restore(canvas.get());

    // Darker away from the stage, from each of its edges out to the screen's.
    const double r = (night >> 16 & 0xff) / 255.0;
    const double g = (night >> 8 & 0xff) / 255.0;
    const double b = (night & 0xff) / 255.0;
    for (const Rect& margin : margins) {
        const bool beside = margin.y >= stageBox.y && margin.bottom() <= stageBox.bottom();
        const bool before = beside ? margin.x < stageBox.x : margin.y < stageBox.y;
        const double nearEdge =
            beside ? (before ? margin.right() : margin.x) : (before ? margin.bottom() : margin.y);
        const double farEdge =
            beside ? (before ? margin.x : margin.right()) : (before ? margin.y : margin.bottom());
        const Owned<cairo_pattern_t, cairo_pattern_destroy> shade(
            beside ? cairo_pattern_create_linear(nearEdge, 0, farEdge, 0)
                   : cairo_pattern_create_linear(0, nearEdge, 0, farEdge));
        cairo_pattern_add_color_stop_rgba(shade.get(), 0, r, g, b, nearShade);
        cairo_pattern_add_color_stop_rgba(shade.get(), 1, r, g, b, farShade);
        cairo_set_source(canvas.get(), shade.get());
        cairo_rectangle(canvas.get(), margin.x, margin.y, margin.width, margin.height);
        cairo_fill(canvas.get());
    }
    return margins;
}

} // namespace qm

#include "platform/paint/ink.hpp"

#include "platform/paint/surface.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qm {
namespace {

/// The part of the outline where `measure` is at most `limit`.
template <typename Measure>
std::vector<Point> clipped(const std::vector<Point>& outline, const Measure& measure, double limit) {
    std::vector<Point> kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point from = outline[i];
        const Point to = outline[(i + 1) % outline.size()];
        const double a = measure(from) - limit;
        const double b = measure(to) - limit;
        if (a <= 0)
            kept.push_back(from);
        if ((a < 0 && b > 0) || (a > 0 && b < 0)) {
            const double t = a / (a - b);
            kept.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
    }
    return kept;
}

} // namespace

Rect Ink::boundsUnder(const Matrix& placement, const Rect& rasterBox) const {
    if (empty())
        return {};
    // Bilinear filtering reads the pixels within one of a sample, across and down.
    const Rect near = box.grown(1);
    std::vector<Point> outline = Polygon::of(near).corners;
    const auto sum = [](Point p) { return p.x + p.y; };
    const auto difference = [](Point p) { return p.x - p.y; };
    outline = clipped(outline, sum, mostSum + 2);
    outline = clipped(
        outline, [&](Point p) { return -sum(p); }, -(leastSum - 2));
    outline = clipped(outline, difference, mostDifference + 2);
    outline = clipped(
        outline, [&](Point p) { return -difference(p); }, -(leastDifference - 2));
    const Rect octagon = placement(Polygon{outline}).bounds();

    const Point centre = placement(rasterBox.centre());
    const double reach = radius + std::sqrt(2.0);
    const double across = reach * std::hypot(placement.a, placement.c);
    const double down = reach * std::hypot(placement.b, placement.d);
    return octagon.intersected({centre.x - across, centre.y - down, 2 * across, 2 * down});
}

Ink inkOf(const Raster& raster) {
    const auto pixels = pixelsOf(raster.surface);
    const auto width = static_cast<std::size_t>(cairo_image_surface_get_width(raster.surface.get()));
    const auto height = static_cast<std::size_t>(cairo_image_surface_get_height(raster.surface.get()));
    const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(raster.surface.get())) / 4;
    constexpr double infinity = std::numeric_limits<double>::infinity();
    Ink ink{
        .leastSum = infinity, .mostSum = -infinity, .leastDifference = infinity, .mostDifference = -infinity};
    const Point centre{raster.box.width / 2, raster.box.height / 2};
    double farthest = 0;
    double left = infinity, right = -infinity, top = infinity, bottom = -infinity;
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels.data() + y * stride;
        std::size_t first = 0;
        while (first < width && row[first] == 0)
            ++first;
        if (first == width)
            continue;
        std::size_t last = width;
        while (row[last - 1] == 0)
            --last;
        // The corners of the row's first and last pixels that are not clear.
        const double x0 = double(first), x1 = double(last), y0 = double(y), y1 = double(y + 1);
        left = std::min(left, x0);
        right = std::max(right, x1);
        top = std::min(top, y0);
        bottom = std::max(bottom, y1);
        ink.leastSum = std::min(ink.leastSum, x0 + y0);
        ink.mostSum = std::max(ink.mostSum, x1 + y1);
        ink.leastDifference = std::min(ink.leastDifference, x0 - y1);
        ink.mostDifference = std::max(ink.mostDifference, x1 - y0);
        for (const double x : {x0, x1})
            for (const double yy : {y0, y1})
                farthest = std::max(farthest, std::hypot(x - centre.x, yy - centre.y));
    }
    if (left > right)
        return {};
    const Point origin{raster.box.x, raster.box.y};
    ink.box = {origin.x + left, origin.y + top, right - left, bottom - top};
    ink.leastSum += origin.x + origin.y;
    ink.mostSum += origin.x + origin.y;
    ink.leastDifference += origin.x - origin.y;
    ink.mostDifference += origin.x - origin.y;
    ink.radius = farthest;
    return ink;
}

} // namespace qm

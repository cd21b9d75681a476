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
    const auto height = static_cast<std::size_t>(cairo_image_surface_get_height(raster.surface.get()));
    const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(raster.surface.get())) / 4;
    InkFinder finder(raster.box);
    finder.addRows(pixels.data(), height, stride, 0);
    return finder.ink();
}

namespace {
constexpr double infinity = std::numeric_limits<double>::infinity();
} // namespace

InkFinder::InkFinder(const Rect& box)
    : box_(box), ink_{.leastSum = infinity,
                      .mostSum = -infinity,
                      .leastDifference = infinity,
                      .mostDifference = -infinity},
      left_(infinity), right_(-infinity), top_(infinity), bottom_(-infinity) {}

void InkFinder::addRows(const std::uint32_t* rows, std::size_t count, std::size_t stride, std::size_t first) {
    const auto width = static_cast<std::size_t>(box_.width);
    const Point centre{box_.width / 2, box_.height / 2};
    for (std::size_t y = first; y < first + count; ++y) {
        const std::uint32_t* row = rows + (y - first) * stride;
        std::size_t start = 0;
        while (start < width && row[start] == 0)
            ++start;
        if (start == width)
            continue;
        std::size_t last = width;
        while (row[last - 1] == 0)
            --last;
        // The corners of the row's first and last pixels that are not clear.
        const double x0 = double(start), x1 = double(last), y0 = double(y), y1 = double(y + 1);
        left_ = std::min(left_, x0);
        right_ = std::max(right_, x1);
        top_ = std::min(top_, y0);
        bottom_ = std::max(bottom_, y1);
        ink_.leastSum = std::min(ink_.leastSum, x0 + y0);
        ink_.mostSum = std::max(ink_.mostSum, x1 + y1);
        ink_.leastDifference = std::min(ink_.leastDifference, x0 - y1);
        ink_.mostDifference = std::max(ink_.mostDifference, x1 - y0);
        for (const double x : {x0, x1})
            for (const double yy : {y0, y1})
                farthest_ = std::max(farthest_, std::hypot(x - centre.x, yy - centre.y));
    }
}

Ink InkFinder::ink() const {
    if (left_ > right_)
        return {};
    Ink ink = ink_;
    const Point origin{box_.x, box_.y};
    ink.box = {origin.x + left_, origin.y + top_, right_ - left_, bottom_ - top_};
    ink.leastSum += origin.x + origin.y;
    ink.mostSum += origin.x + origin.y;
    ink.leastDifference += origin.x - origin.y;
    ink.mostDifference += origin.x - origin.y;
    ink.radius = farthest_;
    return ink;
}

} // namespace qm

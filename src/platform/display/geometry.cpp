#include "platform/display/geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace qm {
namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

Rect between(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
}

Rect boxRound(std::span<const Point> points) {
    if (points.empty())
        return {};
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
    return between(left.x, top.y, right.x, bottom.y);
}

} // namespace

Rect Rect::intersected(const Rect& other) const {
    const Rect common = between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                std::min(bottom(), other.bottom()));
    return common.empty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    if (empty() || other.empty())
        return empty() ? other : *this;
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

Rect Rect::roundedOut() const {
    return between(std::floor(x), std::floor(y), std::ceil(right()), std::ceil(bottom()));
}

Polygon Polygon::of(const Rect& rect) {
    return {
        {{rect.x, rect.y}, {rect.right(), rect.y}, {rect.right(), rect.bottom()}, {rect.x, rect.bottom()}}};
}

Rect Polygon::bounds() const {
    return boxRound(corners);
}

bool Polygon::contains(Point p) const {
    // A ray to the right crosses the outline an odd number of times.
    bool inside = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point from = corners[i];
        const Point to = corners[(i + 1) % corners.size()];
        if ((from.y > p.y) != (to.y > p.y) &&
            p.x < from.x + (to.x - from.x) * (p.y - from.y) / (to.y - from.y))
            inside = !inside;
    }
    return inside;
}

Matrix Matrix::rotation(double degrees) {
    const double sine = std::sin(radians(degrees));
    const double cosine = std::cos(radians(degrees));
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::skewing(double xDegrees, double yDegrees) {
    return {1, std::tan(radians(yDegrees)), std::tan(radians(xDegrees)), 1, 0, 0};
}

Rect Matrix::operator()(const Rect& rect) const {
    if (rect.empty())
        return {};
    const Matrix& map = *this;
    const Point corners[] = {map(Point{rect.x, rect.y}), map(Point{rect.right(), rect.y}),
                             map(Point{rect.x, rect.bottom()}), map(Point{rect.right(), rect.bottom()})};
    return boxRound(corners);
}

Polygon Matrix::operator()(const Polygon& polygon) const {
    Polygon mapped = polygon;
    for (Point& corner : mapped.corners)
        corner = (*this)(corner);
    return mapped;
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = (*this)(Point{inner.e, inner.f});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

bool Matrix::invertible() const {
    return std::abs(a * d - b * c) > 1e-9;
}

Matrix Matrix::inverted() const {
    if (!invertible())
        return scaling(0, 0);
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
}

Point Matrix::scale() const {
    return {std::hypot(a, b), std::hypot(c, d)};
}

// A stage of 16 by 9 pixels times a whole number is the same size across and down.
Rect stageBoxOn(double width, double height) {
    constexpr double step = 80; // the greatest common divisor of the stage's width and height
    const double steps =
        std::max(1.0, std::floor(std::min(width / stageWidth, height / stageHeight) * step + 1e-9));
    const double across = stageWidth / step * steps;
    const double down = stageHeight / step * steps;
    return {std::floor((width - across) / 2), std::floor((height - down) / 2), across, down};
}

Matrix stageToScreen(const Rect& stageBox) {
    const double scale = stageBox.width / stageWidth;
    return Matrix::translation({stageBox.x, stageBox.y}) * Matrix::scaling(scale, scale);
}

Point stageAt(const Rect& stageBox, Point onScreen) {
    return {(onScreen.x - stageBox.x) * stageWidth / stageBox.width,
            (onScreen.y - stageBox.y) * stageHeight / stageBox.height};
}

} // namespace qm

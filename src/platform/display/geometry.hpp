#pragma once

#include <vector>

namespace qm {

inline constexpr double stageWidth = 1280;
inline constexpr double stageHeight = 720;

struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool overlaps(const Rect& other) const { return !intersected(other).empty(); }
    Rect grown(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    Rect intersected(const Rect& other) const;
    /// The smallest rectangle round both; an empty one adds nothing.
    Rect united(const Rect& other) const;
    /// The smallest rectangle on whole numbers round this one.
    Rect roundedOut() const;
    bool operator==(const Rect&) const = default;
};

/// A closed outline: a tap area or a mask.
struct Polygon {
    std::vector<Point> corners;

    static Polygon of(const Rect& rect);
    bool empty() const { return corners.empty(); }
    Rect bounds() const;
    bool contains(Point p) const;
    bool operator==(const Polygon&) const = default;
};

/// An affine map, in the order of SVG's `matrix(a b c d e f)`. `(m * n)(p)` is `m(n(p))`.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double degrees);
    static Matrix skewing(double xDegrees, double yDegrees);

    Point operator()(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    /// The bounding box of the mapped rectangle.
    Rect operator()(const Rect& rect) const;
    Polygon operator()(const Polygon& polygon) const;
    Matrix operator*(const Matrix& inner) const;
    bool invertible() const;
    Matrix inverted() const;
    /// How much the map stretches lengths along x and along y.
    Point scale() const;
    bool operator==(const Matrix&) const = default;
};

/// Where the stage is shown on a screen of that many pixels: as large as fits whole, centred, with its
/// corners on whole pixels and its proportions exact, so that a round coin stays round in any window.
Rect stageBoxOn(double width, double height);
/// From the stage to the pixels of the screen, for a stage shown in that box.
Matrix stageToScreen(const Rect& stageBox);
/// Its inverse, for the pointer: exact on the box's edges, so that a pixel of the margins is off the stage.
Point stageAt(const Rect& stageBox, Point onScreen);

} // namespace qm

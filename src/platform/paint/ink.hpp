#pragma once

#include "platform/display/geometry.hpp"

#include <cstddef>
#include <cstdint>

namespace qm {

struct Raster;

/// Where a raster's pixels that are not clear lie, in the space of its box: within a box, within an
/// octagon whose slanted sides bound `x + y` and `x - y`, and within a circle round the box's centre. A
/// turned raster lays its ink over a smaller box than its own.
struct Ink {
    Rect box;
    double leastSum = 0, mostSum = 0;               ///< of x + y
    double leastDifference = 0, mostDifference = 0; ///< of x - y
    double radius = 0;                              ///< from the centre of the raster's box

    /// Nothing but clear pixels.
    bool empty() const { return box.empty(); }
    /// The pixels whose centres the placement takes so near the ink that its filter reads some of it.
    Rect boundsUnder(const Matrix& placement, const Rect& rasterBox) const;
};

Ink inkOf(const Raster& raster);

/// Finds the ink of a raster from its rows, which may come a strip at a time.
class InkFinder {
public:
    explicit InkFinder(const Rect& box);

    /// `count` rows of the box's width, `stride` pixels apart, of which the first is the box's row `first`.
    void addRows(const std::uint32_t* rows, std::size_t count, std::size_t stride, std::size_t first);
    Ink ink() const;

private:
    Rect box_;
    Ink ink_; ///< in the space of the rows, until `ink` moves it to the box's
    double left_, right_, top_, bottom_;
    double farthest_ = 0;
};

} // namespace qm

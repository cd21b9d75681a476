#pragma once

#include "platform/display/geometry.hpp"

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

} // namespace qm

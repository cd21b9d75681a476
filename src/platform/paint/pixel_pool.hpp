#pragma once

#include "platform/paint/surface.hpp"

#include <memory>

namespace qm {

/// Hands the memory of a dropped raster on to a raster that is about to be made, of its size or not less than
/// half of it: the pages that the smaller one leaves idle go back to the system.
///
/// The first touch of each page of fresh memory costs a fault, and on a virtual machine the faults of a
/// whole screen take about as long as unfolding it; giving the memory back costs more. So memory is kept,
/// but only while rasters of its size are expected: at rest the pool holds nothing. Any thread may use it.
class PixelPool {
public:
    PixelPool();

    /// A raster whose pixels are left as they are, for one that is written whole.
    Raster rasterToOverwrite(const Rect& round);
    /// Keeps the memory of a raster dropped from now on, that could hold one of that size, for it.
    void expect(const Rect& round);
    /// Gives back what is kept, and keeps nothing more.
    void expectNothing();

private:
    struct Memory;
    std::shared_ptr<Memory> memory_; ///< shared with the rasters lent, which may outlive the pool
};

} // namespace qm

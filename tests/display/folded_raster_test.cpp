#include "platform/paint/folded_raster.hpp"
#include "platform/paint/paint_crew.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace qm {
namespace {

/// Pixels that no two rows share and that fold poorly, so that a band unfolded in the wrong place or not
/// at all shows.
Raster speckled(const Rect& box) {
    Raster raster(box);
    std::uint32_t value = 0x9e3779b9;
    for (std::uint32_t& pixel : pixelsOf(raster.surface)) {
        value = value * 1664525 + 1013904223;
        pixel = value | 0xff000000;
    }
    cairo_surface_mark_dirty(raster.surface.get());
    raster.ink = inkOf(raster);
    return raster;
}

TEST(FoldedRaster, UnfoldsToThePixelsThatItFoldedAloneOrWithACrew) {
    PaintCrew crew(2);
    PixelPool pool;
    // Bands of many rows and a short last one, of few rows, and a single band.
    for (const Rect& box : {Rect{-40, 30, 1000, 700}, Rect{0, 0, 30000, 20}, Rect{5, 5, 64, 3}})
        for (PaintCrew* helping : {static_cast<PaintCrew*>(nullptr), &crew}) {
            const Raster raster = speckled(box);
            const Raster unfolded = FoldedRaster(raster).unfold(pool, helping);
            EXPECT_EQ(unfolded.box, raster.box);
            EXPECT_EQ(unfolded.ink->box, raster.ink->box);
            EXPECT_TRUE(std::ranges::equal(pixelsOf(unfolded.surface), pixelsOf(raster.surface)))
                << box.width << " by " << box.height << (helping ? " with a crew" : " alone");
        }
    const Raster empty(Rect{});
    EXPECT_TRUE(FoldedRaster(empty).unfold(pool, &crew).box.empty());
}

} // namespace
} // namespace qm

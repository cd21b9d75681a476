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

/// The rows of the raster from `top`, as a raster of their own that shares its pixels.
Raster stripOf(const Raster& raster, int top, int rows) {
    cairo_surface_t* whole = raster.surface.get();
    const int stride = cairo_image_surface_get_stride(whole);
    return Raster({raster.box.x, raster.box.y + top, raster.box.width, double(rows)},
                  Surface(cairo_image_surface_create_for_data(
                      cairo_image_surface_get_data(whole) + top * stride, CAIRO_FORMAT_ARGB32,
                      int(raster.box.width), rows, stride)));
}

TEST(FoldedRaster, FoldedAStripAtATimeItIsTheRasterFoldedWholeAndFindsTheInk) {
    PixelPool pool;
    // Strips of one band and of several, with a short last one, and a raster of a single short strip.
    for (const auto& [box, bytes] : {std::pair{Rect{-40, 30, 1000, 700}, std::size_t(1) << 20},
                                     {Rect{-40, 30, 1000, 700}, std::size_t(3) << 20},
                                     {Rect{5, 5, 64, 3}, std::size_t(1) << 20}}) {
        Raster raster = speckled(box);
        // Clear rows at the top and bottom, and a clear margin, so that the ink is not the box.
        const auto pixels = pixelsOf(raster.surface);
        const auto width = static_cast<std::size_t>(box.width);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            if (i / width < 2 || i / width + 1 == pixels.size() / width || i % width < 7)
                pixels[i] = 0;
        cairo_surface_mark_dirty(raster.surface.get());
        const Ink ink = inkOf(raster);

        FoldedRaster::Folder folder(box);
        const int rows = folder.stripRows(bytes);
        for (int top = 0; top < int(box.height); top += rows)
            folder.add(stripOf(raster, top, std::min(rows, int(box.height) - top)));
        const Raster unfolded = std::move(folder).folded().unfold(pool);
        EXPECT_TRUE(std::ranges::equal(pixelsOf(unfolded.surface), pixelsOf(raster.surface)))
            << box.width << " by " << box.height << " in strips of " << rows << " rows";
        ASSERT_TRUE(unfolded.ink);
        EXPECT_EQ(unfolded.ink->box, ink.box);
        EXPECT_EQ(unfolded.ink->radius, ink.radius);
        EXPECT_EQ(unfolded.ink->leastSum, ink.leastSum);
        EXPECT_EQ(unfolded.ink->mostDifference, ink.mostDifference);
    }
}

TEST(FoldedRaster, AFolderRefusesStripsOutOfPlaceAndAnEndBeforeTheLastRow) {
    const Raster raster = speckled({0, 0, 1000, 700});
    FoldedRaster::Folder folder(raster.box);
    const int rows = folder.stripRows(1 << 20);
    EXPECT_THROW(folder.add(stripOf(raster, rows, rows)), std::logic_error);  // the first left out
    EXPECT_THROW(folder.add(stripOf(raster, 0, rows + 1)), std::logic_error); // not whole bands
    folder.add(stripOf(raster, 0, rows));
    EXPECT_THROW(folder.add(stripOf(raster, 0, rows)), std::logic_error);          // the same again
    EXPECT_THROW(static_cast<void>(std::move(folder).folded()), std::logic_error); // rows still to come
}

} // namespace
} // namespace qm

#include "platform/paint/bilinear.hpp"
#include "platform/paint/paint_crew.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace qm {
namespace {

/// A disc with soft stripes over a see-through square, so that edges, alpha and colour all count.
Raster sample() {
    Raster raster(Rect{-150, -100, 300, 200});
    const Canvas canvas(cairo_create(raster.surface.get()));
    cairo_arc(canvas.get(), 150, 100, 95, 0, 7);
    setColour(canvas.get(), 0xcc8033);
    cairo_fill(canvas.get());
    for (int i = 0; i < 18; ++i) {
        cairo_rectangle(canvas.get(), 10 + i * 16.3, 5, 7.4, 190);
        setColour(canvas.get(), 0x1a33e6, 0.6);
        cairo_fill(canvas.get());
    }
    cairo_surface_flush(raster.surface.get());
    return raster;
}

Surface backdrop() {
    Surface surface = makeSurface(640, 360);
    const Canvas canvas(cairo_create(surface.get()));
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 640, 360);
    cairo_pattern_add_color_stop_rgb(gradient, 0, 0.1, 0.6, 0.3);
    cairo_pattern_add_color_stop_rgb(gradient, 1, 0.9, 0.2, 0.5);
    cairo_set_source(canvas.get(), gradient);
    cairo_paint(canvas.get());
    cairo_pattern_destroy(gradient);
    return surface;
}

/// As the renderer painted every layer before.
Surface byCairo(const Raster& raster, const Matrix& placement, double alpha, const Rect& box) {
    Surface target = backdrop();
    const Canvas canvas(cairo_create(target.get()));
    cairo_rectangle(canvas.get(), box.x, box.y, box.width, box.height);
    cairo_clip(canvas.get());
    applyMatrix(canvas.get(), placement);
    cairo_set_source_surface(canvas.get(), raster.surface.get(), raster.box.x, raster.box.y);
    cairo_pattern_set_filter(cairo_get_source(canvas.get()), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(canvas.get(), alpha);
    return target;
}

Surface byHand(const Raster& raster, const Matrix& placement, double alpha, const Rect& box,
               PaintCrew* crew = nullptr) {
    Surface target = backdrop();
    paintBilinear(target, raster, placement, alpha, box, crew);
    return target;
}

/// The most that a channel of a pixel differs by.
int mostApart(const Surface& a, const Surface& b) {
    int most = 0;
    const auto left = pixelsOf(a);
    const auto right = pixelsOf(b);
    for (std::size_t i = 0; i < left.size(); ++i)
        for (const int shift : {0, 8, 16, 24})
            most = std::max(most, std::abs(int(left[i] >> shift & 0xff) - int(right[i] >> shift & 0xff)));
    return most;
}

struct Case {
    const char* name;
    Matrix placement;
    double alpha = 1;
    Rect box{0, 0, 640, 360};
};

const Case cases[] = {
    {"a slight turn", Matrix::translation({320.4, 180.7}) * Matrix::rotation(3)},
    {"a quarter turn and a bit", Matrix::translation({300, 170}) * Matrix::rotation(-97)},
    {"turned and shrunk, faded",
     Matrix::translation({200.5, 150.25}) * Matrix::rotation(140) * Matrix::scaling(0.6, 0.6), 0.55},
    {"turned and grown beyond the target's edges",
     Matrix::translation({600, 40}) * Matrix::rotation(33) * Matrix::scaling(1.7, 1.4)},
    {"skewed", Matrix::translation({320, 180}) * Matrix::skewing(14, -6), 0.8},
    {"mirrored and narrowed, as a door swung past its hinge",
     Matrix::translation({330.5, 20.25}) * Matrix::scaling(-0.45, 1.1), 0.9},
    {"upside down", Matrix::translation({100, 300}) * Matrix::scaling(1.2, -0.8)},
    {"kept to a box that cuts it",
     Matrix::translation({320, 180}) * Matrix::rotation(61),
     1,
     {250.0, 97.0, 131.0, 59.0}},
    {"all but clear", Matrix::translation({320, 180}) * Matrix::rotation(200), 0.02},
};

TEST(Bilinear, PaintsAsCairoDoesAndTheSameWithAHelpingCrew) {
    const Raster raster = sample();
    PaintCrew crew(2);
    for (const Case& c : cases) {
        const Surface cairo = byCairo(raster, c.placement, c.alpha, c.box);
        const Surface alone = byHand(raster, c.placement, c.alpha, c.box);
        EXPECT_LE(mostApart(cairo, alone), 2) << c.name;
        EXPECT_EQ(mostApart(alone, byHand(raster, c.placement, c.alpha, c.box, &crew)), 0) << c.name;
    }
}

TEST(Bilinear, LeavesAllOutsideTheRasterAndTheBoxAsItWas) {
    const Raster raster = sample();
    const Surface untouched = backdrop();
    EXPECT_EQ(mostApart(untouched, byHand(raster, Matrix::translation({-400, 100}) * Matrix::rotation(10), 1,
                                          {0, 0, 640, 360})),
              0)
        << "off the target";
    EXPECT_EQ(mostApart(untouched, byHand(raster, Matrix::translation({320, 180}) * Matrix::rotation(10), 1,
                                          {0, 0, 640, 0})),
              0)
        << "an empty box";
    EXPECT_EQ(mostApart(untouched, byHand(raster, Matrix::translation({320, 180}) * Matrix::rotation(10), 0,
                                          {0, 0, 640, 360})),
              0)
        << "clear";
}

TEST(PaintCrew, DoesEveryPieceOnceWhileTheCrewHelps) {
    PaintCrew crew(3);
    for (const int count : {0, 1, 7, 500}) {
        std::vector<std::atomic<int>> done(static_cast<std::size_t>(count));
        crew.share(count, [&](int index) { ++done[static_cast<std::size_t>(index)]; });
        EXPECT_TRUE(std::ranges::all_of(done, [](const auto& times) { return times == 1; })) << count;
    }
}

} // namespace
} // namespace qm

#include "platform/paint/paint_crew.hpp"
#include "platform/paint/picture.hpp"
#include "platform/paint/svg.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace qm {
namespace {

/// The most that a channel of one pixel differs between the two.
int mostApart(const Raster& one, const Raster& other) {
    const auto a = pixelsOf(one.surface);
    const auto b = pixelsOf(other.surface);
    int most = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            most = std::max(most, std::abs(int(a[i] >> shift & 0xff) - int(b[i] >> shift & 0xff)));
    return most;
}

// Edges across the rows where bands meet, and gradients, whose rounding may differ by a few levels; a blur
// across them, which the library takes from the whole region that it filters.
constexpr std::string_view scene = R"svg(
      <defs><linearGradient id="sky" x2="0" y2="1"><stop stop-color="#f8a040"/><stop offset="1" stop-color="#302060"/></linearGradient>
        <radialGradient id="sun"><stop stop-color="#fff8c0"/><stop offset="1" stop-color="#f08020" stop-opacity="0"/></radialGradient></defs>
      <rect width="900" height="700" fill="url(#sky)"/>
      <circle cx="450" cy="350" r="300" fill="url(#sun)"/>
      <path d="M0 600 Q450 40 900 600Z" fill="#284" stroke="#123" stroke-width="7"/>
      <rect x="100" y="80" width="300" height="500" fill="#a44" opacity=".6" transform="rotate(17 250 330)"/>)svg";
constexpr std::string_view blurred =
    R"svg(<defs><filter id="soft"><feGaussianBlur stdDeviation="12"/></filter></defs>
      <rect x="60" y="60" width="780" height="580" fill="#e63" filter="url(#soft)"/>)svg";

TEST(Drawing, ALargeDrawingDrawnInBandsByACrewIsTheDrawingOfTheWhole) {
    PaintCrew crew(3);
    const Rect bounds{0, 0, 900, 700};
    for (const auto& [svg, levels] : {std::pair{std::string(scene), 4}, {std::string(blurred), 0}}) {
        const Raster whole = rasteriseSvg(svg, bounds, Matrix::scaling(1.3, 1.3));
        const Raster banded = rasteriseSvg(svg, bounds, Matrix::scaling(1.3, 1.3), &crew);
        ASSERT_EQ(banded.box, whole.box);
        EXPECT_LE(mostApart(banded, whole), levels) << svg.substr(0, 40);
    }
}

TEST(Drawing, ADrawingDrawnAStripAtATimeIsTheDrawingOfTheWhole) {
    const Rect bounds{0, 0, 900, 700};
    const Matrix map = Matrix::scaling(1.3, 1.3);
    for (const auto& [svg, levels] : {std::pair{std::string(scene), 4}, {std::string(blurred), 0}}) {
        const Raster whole = rasteriseSvg(svg, bounds, map);
        const Raster gathered(whole.box);
        const auto into = pixelsOf(gathered.surface);
        const auto width = static_cast<std::size_t>(whole.box.width);
        double nextRow = whole.box.y;
        int strips = 0;
        rasteriseSvgInStrips(svg, bounds, map, 250, [&](const Raster& strip) {
            EXPECT_EQ(strip.box.y, nextRow);
            EXPECT_EQ(strip.box.width, whole.box.width);
            nextRow += strip.box.height;
            const auto rows = pixelsOf(strip.surface);
            std::ranges::copy(rows,
                              into.begin() + std::ptrdiff_t((strip.box.y - whole.box.y) * double(width)));
            ++strips;
            return true;
        });
        cairo_surface_mark_dirty(gathered.surface.get());
        EXPECT_EQ(nextRow, whole.box.bottom());
        EXPECT_EQ(strips, 4); // 910 rows: three of 250 and a short one
        EXPECT_LE(mostApart(gathered, whole), levels) << svg.substr(0, 40);
    }
}

TEST(Drawing, FoldedAStripAtATimeADrawingIsToldHowMuchIsDrawnAndStopsWhenTold) {
    const Drawing drawing{.svg = std::string(scene), .bounds = {0, 0, 900, 700}};
    const Picture picture{.drawing = &drawing, .map = Matrix::scaling(3, 3)}; // 23 MB: several strips
    std::vector<double> told;
    EXPECT_TRUE(picture.fold([&](double drawn) {
        told.push_back(drawn);
        return true;
    }));
    EXPECT_GE(told.size(), 2);
    EXPECT_TRUE(std::ranges::is_sorted(told) && told.front() > 0 && told.back() < 1) << "not after the last";

    told.clear();
    EXPECT_FALSE(picture.fold([&](double drawn) {
        told.push_back(drawn);
        return told.size() < 2;
    }));
    EXPECT_EQ(told.size(), 2);
}

TEST(Drawing, OnlyADrawingOfSmoothColoursIsMeasuredAsLosingNothingAtHalfSize) {
    constexpr std::string_view shades = R"svg(<defs>
        <radialGradient id="dusk" r=".75"><stop stop-color="#150f26" stop-opacity=".62"/><stop offset="1" stop-color="#0d0a1c" stop-opacity=".88"/></radialGradient>
        <radialGradient id="lamp"><stop stop-color="#ffe2a0" stop-opacity=".75"/><stop offset="1" stop-color="#ff9d3c" stop-opacity="0"/></radialGradient></defs>)svg";
    const std::pair<std::string_view, bool> cases[] = {
        {R"svg(<rect width="1280" height="720" fill="url(#dusk)"/>)svg",
         true}, // hard edges only at the stage's
        {R"svg(<rect width="1280" height="720" fill="#0d0a1c" fill-opacity=".6"/>)svg", true},
        {R"svg(<circle cx="640" cy="360" r="300" fill="url(#lamp)"/>)svg", true},
        {R"svg(<rect x="300" y="200" width="600" height="400" fill="url(#dusk)"/>)svg", false},
        {R"svg(<rect width="1280" height="720" fill="url(#dusk)"/><path d="M0 500H1280" stroke="#fff"/>)svg",
         false},
        {R"svg(<circle cx="640" cy="360" r="60" fill="url(#lamp)"/>)svg", false}, // too small to be worth it
    };
    for (const auto& [art, smooth] : cases) {
        Drawing drawing{.svg = std::string(shades) + std::string(art)};
        ASSERT_EQ(measure(drawing), std::nullopt);
        EXPECT_EQ(drawing.smooth, smooth) << art;
    }
}

} // namespace
} // namespace qm

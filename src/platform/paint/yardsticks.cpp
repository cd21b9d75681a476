#include "platform/paint/yardsticks.hpp"

#include "platform/display/stage.hpp"
#include "platform/paint/display_list.hpp"
#include "platform/paint/svg.hpp"

#include <cmath>
#include <sstream>

namespace qm {
namespace {

std::string asOnePicture(const Stage& scene, const Rect& screen) {
    std::ostringstream svg;
    for (const Sprite& sprite : displayList(scene.state(), screen))
        if (const Drawing* drawing = sprite.picture.drawing) {
            const Matrix m = sprite.placement * sprite.picture.map;
            svg << "<g transform='matrix(" << m.a << ' ' << m.b << ' ' << m.c << ' ' << m.d << ' ' << m.e
                << ' ' << m.f << ")'>" << drawing->svg << "</g>";
        }
    return svg.str();
}

struct Collage {
    Raster backdrop;
    double scale = 1;
    Raster sprite = rasteriseSvg("<circle cx='48' cy='48' r='46' fill='#c84' opacity='.8'/>", {0, 0, 96, 96},
                                 Matrix::scaling(scale, scale));
    Raster picture{backdrop.box};

    void paint() const {
        const Canvas canvas(cairo_create(picture.surface.get()));
        cairo_set_source_surface(canvas.get(), backdrop.surface.get(), 0, 0);
        cairo_paint(canvas.get());
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 10; ++column) {
                cairo_set_source_surface(canvas.get(), sprite.surface.get(), std::round(column * 120 * scale),
                                         std::round(row * 120 * scale));
                cairo_paint(canvas.get());
            }
    }
};

} // namespace

Yardsticks yardsticksFor(const Stage& scene, const Rect& screen) {
    const auto rasterise = [svg = asOnePicture(scene, screen), screen] {
        return rasteriseSvg(svg, screen, {});
    };
    const auto collage = std::make_shared<Collage>(Collage{rasterise(), screen.width / stageWidth});
    return {rasterise, [collage] { collage->paint(); }};
}

} // namespace qm

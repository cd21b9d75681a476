#include "platform/paint/yardsticks.hpp"

#include "platform/display/stage.hpp"
#include "platform/paint/display_list.hpp"
#include "platform/paint/svg.hpp"

#include <sstream>

namespace qm {
namespace {

constexpr Rect screen{0, 0, stageWidth, stageHeight};

std::string asOnePicture(const Stage& scene) {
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
    Raster sprite =
        rasteriseSvg("<circle cx='48' cy='48' r='46' fill='#c84' opacity='.8'/>", {0, 0, 96, 96}, {});
    Raster picture{screen};

    void paint() const {
        const Canvas canvas(cairo_create(picture.surface.get()));
        cairo_set_source_surface(canvas.get(), backdrop.surface.get(), 0, 0);
        cairo_paint(canvas.get());
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 10; ++column) {
                cairo_set_source_surface(canvas.get(), sprite.surface.get(), column * 120, row * 120);
                cairo_paint(canvas.get());
            }
    }
};

} // namespace

Yardsticks yardsticksFor(const Stage& scene) {
    const auto rasterise = [svg = asOnePicture(scene)] { return rasteriseSvg(svg, screen, {}); };
    const auto collage = std::make_shared<Collage>(Collage{rasterise()});
    return {rasterise, [collage] { collage->paint(); }};
}

} // namespace qm

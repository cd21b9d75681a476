#include "platform/paint/sheet.hpp"

#include "platform/display/renderer.hpp"
#include "platform/paint/surface.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qm {
namespace {

constexpr std::uint32_t outlineColour = 0x4dffe1;

void draw(cairo_t* canvas, const Sheet::Outline& outline) {
    const Rect& box = outline.box;
    cairo_text_extents_t caption;
    cairo_set_font_size(canvas, 13);
    cairo_text_extents(canvas, outline.caption.c_str(), &caption);
    setColour(canvas, 0, 0.7);
    cairo_rectangle(canvas, box.x, box.y, caption.x_advance + 6, 17);
    cairo_fill(canvas);

    setColour(canvas, outlineColour);
    cairo_set_line_width(canvas, 1.5);
    cairo_rectangle(canvas, box.x, box.y, box.width, box.height);
    cairo_stroke(canvas);
    cairo_move_to(canvas, box.x + 3, box.y + 13);
    cairo_show_text(canvas, outline.caption.c_str());
    cairo_new_path(canvas);
}

} // namespace

struct Sheet::Page : Raster {
    using Raster::Raster;
};

void Sheet::add(const Renderer& renderer, const std::vector<Outline>& outlines) {
    const Page& page = *pictures_.emplace_back(
        std::make_shared<Page>(Rect{0, 0, double(renderer.width()), double(renderer.height())}));
    std::ranges::copy(renderer.pixels(), pixelsOf(page.surface).begin());
    cairo_surface_mark_dirty(page.surface.get());
    const Canvas canvas(cairo_create(page.surface.get()));
    for (const Outline& outline : outlines)
        draw(canvas.get(), outline);
}

void Sheet::writePng(const std::filesystem::path& file, int columns, int mostWidth) const {
    if (pictures_.empty())
        throw std::runtime_error("there is no picture for " + file.string());
    const Rect cell = pictures_.front()->box;
    const int count = static_cast<int>(pictures_.size());
    columns = std::min(columns, count);
    const int rows = (count + columns - 1) / columns;
    const double scale = std::min(1.0, mostWidth / (columns * cell.width));

    const Surface sheet =
        makeSurface(columns * cell.width * scale, rows * cell.height * scale, CAIRO_FORMAT_RGB24);
    const Canvas canvas(cairo_create(sheet.get()));
    cairo_scale(canvas.get(), scale, scale);
    for (int i = 0; i < count; ++i) {
        const auto [row, column] = std::div(i, columns);
        cairo_set_source_surface(canvas.get(), pictures_[i]->surface.get(), column * cell.width,
                                 row * cell.height);
        cairo_paint(canvas.get());
    }
    if (cairo_surface_write_to_png(sheet.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace qm

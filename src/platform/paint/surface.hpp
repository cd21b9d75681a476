#pragma once

#include "platform/display/geometry.hpp"
#include "platform/paint/ink.hpp"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>

namespace qm {

template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

/// Owns an object of a C library.
template <typename Object, auto Free>
using Owned = std::unique_ptr<Object, FreeWith<Free>>;

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Canvas = Owned<cairo_t, cairo_destroy>;

/// Memory for the pixels of a large picture, of at least `bytes`, cleared. Large blocks are mapped from the
/// system in pages of 2 MB where it has them: the first touch of each page of 4 KB costs a fault, and on a
/// virtual machine the faults of a whole screen take longer than painting it.
void* mapPixels(std::size_t bytes);
/// Gives back what `mapPixels` gave, of the same size.
void unmapPixels(void* pixels, std::size_t bytes);
/// Whether `mapPixels` maps that many bytes from the system, rather than taking them from the heap.
bool isMapped(std::size_t bytes);

/// A picture of cleared pixels, in mapped memory if it is large (see `mapPixels`).
Surface makeSurface(double width, double height, cairo_format_t format = CAIRO_FORMAT_ARGB32);

/// The premultiplied 0xAARRGGBB values, row by row. After writing to them, mark the surface dirty.
inline std::span<std::uint32_t> pixelsOf(const Surface& surface) {
    cairo_surface_flush(surface.get());
    const auto count = static_cast<std::size_t>(cairo_image_surface_get_width(surface.get())) *
                       static_cast<std::size_t>(cairo_image_surface_get_height(surface.get()));
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get())), count};
}

inline void applyMatrix(cairo_t* canvas, const Matrix& m) {
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.e, m.f};
    cairo_transform(canvas, &matrix);
}

inline void setColour(cairo_t* canvas, std::uint32_t rgb, double alpha = 1) {
    cairo_set_source_rgba(canvas, (rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0,
                          alpha);
}

/// Pixels, and where they lie in the space that they were drawn in.
struct Raster {
    Surface surface;
    Rect box;
    std::optional<Ink> ink; ///< unknown: anywhere in the box

    explicit Raster(const Rect& round) : box(round.roundedOut()) {
        surface = makeSurface(box.width, box.height);
    }
    /// With pixels made elsewhere, to the size of the box.
    Raster(const Rect& round, Surface pixels) : surface(std::move(pixels)), box(round.roundedOut()) {}

    std::size_t bytes() const {
        return static_cast<std::size_t>(box.width * box.height) * sizeof(std::uint32_t);
    }
};

} // namespace qm

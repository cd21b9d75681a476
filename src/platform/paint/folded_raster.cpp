#include "platform/paint/folded_raster.hpp"

#include <zstd.h>

namespace qm {
namespace {

constexpr int quickestLevel = 1;

} // namespace

FoldedRaster::FoldedRaster(const Raster& raster) : box_(raster.box), ink_(raster.ink) {
    const auto pixels = pixelsOf(raster.surface);
    const std::size_t room = ZSTD_compressBound(pixels.size_bytes());
    const auto buffer = std::make_unique_for_overwrite<char[]>(room);
    const std::size_t size =
        ZSTD_compress(buffer.get(), room, pixels.data(), pixels.size_bytes(), quickestLevel);
    if (ZSTD_isError(size))
        throw std::bad_alloc(); // with that much room, nothing else can go wrong
    data_.assign(buffer.get(), size);
}

Raster FoldedRaster::unfold(PixelPool& pool) const {
    Raster raster = pool.rasterToOverwrite(box_);
    const auto pixels = pixelsOf(raster.surface);
    if (ZSTD_isError(ZSTD_decompress(pixels.data(), pixels.size_bytes(), data_.data(), data_.size())))
        throw std::bad_alloc();
    cairo_surface_mark_dirty(raster.surface.get());
    raster.ink = ink_;
    return raster;
}

} // namespace qm

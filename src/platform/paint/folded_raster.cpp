#include "platform/paint/folded_raster.hpp"

#include "platform/paint/paint_crew.hpp"

#include <zstd.h>

#include <algorithm>
#include <atomic>

namespace qm {
namespace {

constexpr int quickestLevel = 1;
/// The pixels of a band: about a megabyte, twice the window in which the quickest level looks for repeats,
/// so that folding in bands costs next to nothing in room.
constexpr std::size_t bandBytes = 1 << 20;

} // namespace

FoldedRaster::FoldedRaster(const Raster& raster) : box_(raster.box), ink_(raster.ink) {
    const auto pixels = pixelsOf(raster.surface);
    const auto width = static_cast<std::size_t>(box_.width);
    bandPixels_ =
        std::max<std::size_t>(bandBytes / sizeof(std::uint32_t) / std::max<std::size_t>(width, 1), 1) * width;
    const Owned<ZSTD_CCtx, ZSTD_freeCCtx> context(ZSTD_createCCtx());
    if (!context)
        throw std::bad_alloc();
    // Room for the worst, of which only the pages written take memory; then just what it takes.
    const std::size_t bands = bandPixels_ == 0 ? 0 : (pixels.size() + bandPixels_ - 1) / bandPixels_;
    const std::size_t room = bands * ZSTD_compressBound(bandPixels_ * sizeof(std::uint32_t));
    const auto buffer = std::make_unique_for_overwrite<char[]>(room);
    std::size_t end = 0;
    for (std::size_t first = 0; first < pixels.size(); first += bandPixels_) {
        const auto band = pixels.subspan(first, std::min(bandPixels_, pixels.size() - first));
        const std::size_t size = ZSTD_compressCCtx(context.get(), buffer.get() + end, room - end, band.data(),
                                                   band.size_bytes(), quickestLevel);
        if (ZSTD_isError(size))
            throw std::bad_alloc(); // with that much room, nothing else can go wrong
        end += size;
        ends_.push_back(end);
    }
    data_.assign(buffer.get(), end);
}

Raster FoldedRaster::unfold(PixelPool& pool, PaintCrew* crew) const {
    Raster raster = pool.rasterToOverwrite(box_);
    const auto pixels = pixelsOf(raster.surface);
    std::atomic<bool> failed = false; // thrown on this thread, not on a helper's
    const auto unfoldBand = [&](int index) {
        const auto band = static_cast<std::size_t>(index);
        const std::size_t first = band * bandPixels_;
        const auto into = pixels.subspan(first, std::min(bandPixels_, pixels.size() - first));
        const std::size_t start = band == 0 ? 0 : ends_[band - 1];
        if (ZSTD_decompress(into.data(), into.size_bytes(), data_.data() + start, ends_[band] - start) !=
            into.size_bytes())
            failed = true;
    };
    const auto count = static_cast<int>(ends_.size());
    if (crew && count > 1)
        crew->share(count, unfoldBand);
    else
        for (int band = 0; band < count; ++band)
            unfoldBand(band);
    if (failed)
        throw std::bad_alloc(); // what it folded unfolds, given the room
    cairo_surface_mark_dirty(raster.surface.get());
    raster.ink = ink_;
    return raster;
}

} // namespace qm

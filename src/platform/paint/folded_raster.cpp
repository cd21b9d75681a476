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
    return std::move(unfold({this}, pool, crew).front());
}

std::vector<Raster> FoldedRaster::unfold(const std::vector<const FoldedRaster*>& folded, PixelPool& pool,
                                         PaintCrew* crew) {
    std::vector<Raster> rasters;
    std::vector<std::span<std::uint32_t>> pixels;
    struct Band {
        std::size_t raster;
        std::size_t index;
    };
    std::vector<Band> bands;
    for (const FoldedRaster* one : folded) {
        pixels.push_back(pixelsOf(rasters.emplace_back(pool.rasterToOverwrite(one->box_)).surface));
        for (std::size_t index = 0; index < one->ends_.size(); ++index)
            bands.push_back({rasters.size() - 1, index});
    }
    std::atomic<bool> failed = false; // thrown on this thread, not on a helper's
    const auto unfoldBand = [&](int piece) {
        const auto [raster, index] = bands[static_cast<std::size_t>(piece)];
        const FoldedRaster& one = *folded[raster];
        const std::size_t first = index * one.bandPixels_;
        const auto into =
            pixels[raster].subspan(first, std::min(one.bandPixels_, pixels[raster].size() - first));
        const std::size_t start = index == 0 ? 0 : one.ends_[index - 1];
        if (ZSTD_decompress(into.data(), into.size_bytes(), one.data_.data() + start,
                            one.ends_[index] - start) != into.size_bytes())
            failed = true;
    };
    const auto count = static_cast<int>(bands.size());
    if (crew && count > 1)
        crew->share(count, unfoldBand);
    else
        for (int piece = 0; piece < count; ++piece)
            unfoldBand(piece);
    if (failed)
        throw std::bad_alloc(); // what it folded unfolds, given the room
    for (std::size_t i = 0; i < rasters.size(); ++i) {
        cairo_surface_mark_dirty(rasters[i].surface.get());
        rasters[i].ink = folded[i]->ink_;
    }
    return rasters;
}

} // namespace qm

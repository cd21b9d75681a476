#include "platform/paint/folded_raster.hpp"

#include "platform/paint/paint_crew.hpp"

#include <zstd.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace qm {
namespace {

constexpr int quickestLevel = 1;
/// The pixels of a band: about a megabyte, twice the window in which the quickest level looks for repeats,
/// so that folding in bands costs next to nothing in room.
constexpr std::size_t bandBytes = 1 << 20;

} // namespace

FoldedRaster::FoldedRaster(const Raster& raster) {
    Folder folder(raster.box, raster.ink);
    folder.add(raster);
    *this = std::move(folder).folded();
}

struct FoldedRaster::Folder::Parts {
    FoldedRaster folded;
    std::optional<InkFinder> ink; ///< none if it is known
    std::size_t bandRows = 1;
    std::size_t rowsAdded = 0;
    Owned<ZSTD_CCtx, ZSTD_freeCCtx> context{ZSTD_createCCtx()};
    std::unique_ptr<char[]> buffer; ///< room for the worst, of which only the pages written take memory
    std::size_t room = 0;
    std::size_t end = 0;

    Parts(const Rect& box, const std::optional<Ink>& known) {
        folded.box_ = box;
        folded.ink_ = known;
        if (!known)
            ink.emplace(box);
        const auto width = static_cast<std::size_t>(box.width);
        bandRows =
            std::max<std::size_t>(bandBytes / sizeof(std::uint32_t) / std::max<std::size_t>(width, 1), 1);
        folded.bandPixels_ = bandRows * width;
        const auto rows = static_cast<std::size_t>(box.height);
        const std::size_t bands = width == 0 ? 0 : (rows + bandRows - 1) / bandRows;
        room = bands * ZSTD_compressBound(folded.bandPixels_ * sizeof(std::uint32_t));
        if (!context)
            throw std::bad_alloc();
        buffer = std::make_unique_for_overwrite<char[]>(room);
    }

    void fold(std::span<const std::uint32_t> band) {
        const std::size_t size = ZSTD_compressCCtx(context.get(), buffer.get() + end, room - end, band.data(),
                                                   band.size_bytes(), quickestLevel);
        if (ZSTD_isError(size))
            throw std::bad_alloc(); // with that much room, nothing else can go wrong
        end += size;
        folded.ends_.push_back(end);
    }
};

FoldedRaster::Folder::Folder(const Rect& box, const std::optional<Ink>& ink)
    : parts_(std::make_unique<Parts>(box.roundedOut(), ink)) {}

FoldedRaster::Folder::~Folder() = default;

int FoldedRaster::Folder::stripRows(std::size_t bytes) const {
    const std::size_t bands = std::max<std::size_t>(bytes / bandBytes, 1);
    return static_cast<int>(std::min<std::size_t>(bands * parts_->bandRows, std::size_t(1) << 30));
}

void FoldedRaster::Folder::add(const Raster& strip) {
    Parts& p = *parts_;
    const auto width = static_cast<std::size_t>(p.folded.box_.width);
    const auto rows = static_cast<std::size_t>(strip.box.height);
    if (strip.box.width != p.folded.box_.width || strip.box.y != p.folded.box_.y + double(p.rowsAdded) ||
        p.rowsAdded + rows > static_cast<std::size_t>(p.folded.box_.height) ||
        (p.rowsAdded + rows < static_cast<std::size_t>(p.folded.box_.height) && rows % p.bandRows != 0))
        throw std::logic_error("a strip out of place, or not of whole bands");
    const auto pixels = pixelsOf(strip.surface);
    if (p.ink)
        p.ink->addRows(pixels.data(), rows, width, p.rowsAdded);
    for (std::size_t first = 0; first < pixels.size(); first += p.folded.bandPixels_)
        p.fold(pixels.subspan(first, std::min(p.folded.bandPixels_, pixels.size() - first)));
    p.rowsAdded += rows;
}

FoldedRaster FoldedRaster::Folder::folded() && {
    Parts& p = *parts_;
    if (p.rowsAdded != static_cast<std::size_t>(p.folded.box_.height))
        throw std::logic_error("a raster folded before all its rows came");
    p.folded.data_.assign(p.buffer.get(), p.end);
    if (p.ink)
        p.folded.ink_ = p.ink->ink();
    return std::move(p.folded);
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

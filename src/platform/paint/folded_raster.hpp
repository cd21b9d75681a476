#pragma once

#include "platform/paint/pixel_pool.hpp"

#include <memory>
#include <string>
#include <vector>

namespace qm {

class PaintCrew;

/// A raster compressed without loss. A whole scene takes a tenth of the room or less, and unfolds in a
/// thirtieth of the time that rasterising it takes. It is folded in bands of rows, each alone, so that a crew
/// can unfold a large one side by side.
class FoldedRaster {
public:
    class Folder;

    explicit FoldedRaster(const Raster& raster);

    /// With a crew, whose threads share out the bands; the caller is the thread that the crew helps.
    Raster unfold(PixelPool& pool, PaintCrew* crew = nullptr) const;
    /// Unfolds them all at once, the bands of all shared out among the crew, in the same order.
    static std::vector<Raster> unfold(const std::vector<const FoldedRaster*>& folded, PixelPool& pool,
                                      PaintCrew* crew);
    /// Of the raster that it unfolds to.
    const Rect& box() const { return box_; }
    std::size_t bytes() const { return sizeof(*this) + data_.size() + ends_.size() * sizeof(std::size_t); }
    /// Of the raster that it unfolds to.
    std::size_t unfoldedBytes() const {
        return static_cast<std::size_t>(box_.width * box_.height) * sizeof(std::uint32_t);
    }

private:
    FoldedRaster() = default;

    Rect box_;
    std::optional<Ink> ink_;
    std::size_t bandPixels_ = 0;    ///< in each band but perhaps the last
    std::string data_;              ///< the bands, one after another
    std::vector<std::size_t> ends_; ///< where each band ends in `data_`
};

/// Folds a raster that comes a strip of rows at a time, from the top down, so that the whole need never be
/// held at once. Finds its ink on the way, unless it is known.
class FoldedRaster::Folder {
public:
    explicit Folder(const Rect& box, const std::optional<Ink>& ink = std::nullopt);
    Folder(Folder&&) = delete;
    ~Folder();

    /// The rows that each strip should hold, but the last: whole bands, of about this many bytes in all.
    int stripRows(std::size_t bytes) const;
    /// The next rows, a strip whose box lies across the raster's, below the last.
    void add(const Raster& strip);
    FoldedRaster folded() &&;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace qm

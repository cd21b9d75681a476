#pragma once

#include "platform/display/geometry.hpp"
#include "platform/time/clock.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qm {

class Stage;

/// Paints a stage on a picture of any size: as large as it fits, in its own proportions and centred, with
/// the margins filled from the scene (see `paintMargins`).
///
/// Each drawing is rasterised once at that size and kept in a bounded cache; other threads help with
/// that, and work ahead on what `Clip::prepare` asks for.
class Renderer {
public:
    Renderer(int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void resize(int width, int height);
    int width() const;
    int height() const;
    /// Where the stage lies on the picture: `stageBoxOn` its size.
    Rect stageBox() const;

    /// Brings the picture up to date. Returns the box round the pixels that were painted: an empty one,
    /// at no cost, when nothing has changed.
    Rect paint(Stage& stage);
    /// Does work ahead that only this thread can do, for about this long at most: for when it would sleep.
    void useIdleTime(Duration atMost);
    /// Waits until the work ahead is done, but no longer than this in real time.
    void finishPreparing(Duration atMost = 1min);

    /// Rows of 0xffRRGGBB from the top down, without padding.
    std::span<const std::uint32_t> pixels() const;
    /// The picture as the bytes of a PNG file.
    std::string png() const;
    /// Throws `std::runtime_error` when the file cannot be written.
    void writePng(const std::filesystem::path& file) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// Describes each text on screen that overflows its field at its smallest size or lacks a glyph.
std::vector<std::string> unfitTexts(const Stage& stage);

} // namespace qm

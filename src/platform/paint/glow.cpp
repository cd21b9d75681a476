#include "platform/paint/glow.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace qm {
namespace {

/// A blurred edge is half clear; doubled, the glow starts at full strength.
constexpr int strength = 2;

/// Blurs each row with a box of that radius and writes it as a column, so that two calls blur both ways.
std::vector<int> blurAndTurn(const std::vector<int>& values, int width, int height, int radius) {
    std::vector<int> turned(values.size());
    for (int y = 0; y < height; ++y) {
        const auto at = [&](int x) { return x >= 0 && x < width ? values[y * width + x] : 0; };
        int sum = 0;
        for (int x = -radius; x < width; ++x) {
            sum += at(x + radius) - at(x - radius - 1);
            if (x >= 0)
                turned[x * height + y] = sum / (2 * radius + 1);
        }
    }
    return turned;
}

std::uint32_t premultiplied(std::uint32_t rgb, std::uint32_t alpha) {
    const auto channel = [&](int shift) { return (rgb >> shift & 0xff) * alpha / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

} // namespace

Raster glowOf(const Raster& picture, const Glow& glow) {
    const int radius = std::max(1, static_cast<int>(std::lround(glow.blur / 3)));
    const int margin = 2 * radius;
    Raster light(picture.box.grown(margin));
    const auto pixels = pixelsOf(light.surface);
    const int width = static_cast<int>(light.box.width);
    const int height = static_cast<int>(light.box.height);
    // Copied by hand, into a surface that starts clear: the picture may be on screen, and Cairo must not
    // meet it on two threads at once.
    const auto* from = cairo_image_surface_get_data(picture.surface.get());
    const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(picture.surface.get()));
    const auto rowBytes = static_cast<std::size_t>(picture.box.width) * sizeof(std::uint32_t);
    for (int y = 0; y < static_cast<int>(picture.box.height); ++y)
        std::memcpy(&pixels[static_cast<std::size_t>((y + margin) * width + margin)],
                    from + static_cast<std::size_t>(y) * stride, rowBytes);
    std::vector<int> blurred(pixels.size());
    std::ranges::transform(pixels, blurred.begin(), [](std::uint32_t pixel) { return int(pixel >> 24); });
    for (int pass = 0; pass < 2; ++pass)
        blurred = blurAndTurn(blurAndTurn(blurred, width, height, radius), height, width, radius);

    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const int cover = int(pixels[i] >> 24);
        const int lit = glow.inner ? (255 - blurred[i]) * cover / 255 : blurred[i];
        pixels[i] =
            premultiplied(glow.rgb, static_cast<std::uint32_t>(std::min(255, strength * lit) * glow.alpha));
    }
    cairo_surface_mark_dirty(light.surface.get());
    return light;
}

} // namespace qm

#include "platform/paint/surface.hpp"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace qm {
namespace {

constexpr std::size_t largePage = 2 << 20;
/// Smaller blocks come from the heap.
constexpr std::size_t leastMapped = largePage;

/// What a surface holds of mapped memory, until it is destroyed.
struct Mapping {
    void* pixels;
    std::size_t bytes;
};

constexpr cairo_user_data_key_t mappingKey{};

void unmap(void* mapping) {
    const std::unique_ptr<Mapping> ended(static_cast<Mapping*>(mapping));
    unmapPixels(ended->pixels, ended->bytes);
}

} // namespace

bool isMapped(std::size_t bytes) {
    return bytes >= leastMapped;
}

void* mapPixels(std::size_t bytes) {
    if (!isMapped(bytes))
        return std::calloc(bytes, 1);
    // Mapped a large page longer, and cut to a start on a large page.
    void* mapped =
        mmap(nullptr, bytes + largePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    auto* const first = static_cast<char*>(mapped);
    const auto offset = reinterpret_cast<std::uintptr_t>(first) % largePage;
    const std::size_t before = offset == 0 ? 0 : largePage - offset;
    char* const pixels = first + before;
    if (before != 0)
        munmap(first, before);
    munmap(pixels + bytes, largePage - before);
#ifdef MADV_HUGEPAGE
    madvise(pixels, bytes, MADV_HUGEPAGE);
#endif
    return pixels;
}

void unmapPixels(void* pixels, std::size_t bytes) {
    if (!isMapped(bytes))
        std::free(pixels);
    else if (pixels)
        munmap(pixels, bytes);
}

Surface makeSurface(double width, double height, cairo_format_t format) {
    const int across = static_cast<int>(width);
    const int down = static_cast<int>(height);
    const int stride = cairo_format_stride_for_width(format, across);
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(std::max(down, 0));
    if (!isMapped(bytes))
        return Surface(cairo_image_surface_create(format, across, down));
    void* pixels = mapPixels(bytes);
    if (!pixels)
        throw std::bad_alloc();
    Surface surface(cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels), format, across,
                                                        down, stride));
    auto mapping = std::make_unique<Mapping>(Mapping{pixels, bytes});
    if (cairo_surface_set_user_data(surface.get(), &mappingKey, mapping.get(), unmap) !=
        CAIRO_STATUS_SUCCESS) {
        surface.reset();
        unmapPixels(pixels, bytes);
        throw std::bad_alloc();
    }
    static_cast<void>(mapping.release());
    return surface;
}

} // namespace qm

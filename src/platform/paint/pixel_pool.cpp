#include "platform/paint/pixel_pool.hpp"

#include <cstdlib>
#include <mutex>
#include <new>
#include <unordered_map>
#include <utility>

namespace qm {
namespace {

/// Smaller rasters come from the heap, whose pages stay mapped; larger ones from `mapPixels`.
constexpr std::size_t smallestKept = 256 << 10;

std::size_t bytesFor(const Rect& box) {
    return static_cast<std::size_t>(box.width * box.height) * sizeof(std::uint32_t);
}

} // namespace

struct PixelPool::Memory {
    std::mutex mutex;
    std::unordered_map<std::size_t, int> expected; ///< by size: how many rasters are still to be made
    std::unordered_multimap<std::size_t, void*> kept;

    void* take(std::size_t bytes) {
        {
            const std::scoped_lock lock(mutex);
            if (auto wanted = expected.find(bytes); wanted != expected.end() && --wanted->second == 0)
                expected.erase(wanted);
            if (const auto found = kept.find(bytes); found != kept.end()) {
                void* pixels = found->second;
                kept.erase(found);
                return pixels;
            }
        }
        return mapPixels(bytes);
    }

    void giveBack(void* pixels, std::size_t bytes) {
        {
            const std::scoped_lock lock(mutex);
            const auto wanted = expected.find(bytes);
            if (wanted != expected.end() && std::cmp_greater(wanted->second, kept.count(bytes))) {
                kept.emplace(bytes, pixels);
                return;
            }
        }
        unmapPixels(pixels, bytes);
    }

    /// What a surface holds of the pool, until it is destroyed.
    struct Loan {
        std::shared_ptr<Memory> memory;
        void* pixels;
        std::size_t bytes;
    };

    static constexpr cairo_user_data_key_t loanKey{};

    static void endLoan(void* loan) {
        const std::unique_ptr<Loan> ended(static_cast<Loan*>(loan));
        ended->memory->giveBack(ended->pixels, ended->bytes);
    }
};

PixelPool::PixelPool() : memory_(std::make_shared<Memory>()) {}

Raster PixelPool::rasterToOverwrite(const Rect& round) {
    const Rect box = round.roundedOut();
    const std::size_t bytes = bytesFor(box);
    if (bytes < smallestKept)
        return Raster(box);
    void* pixels = memory_->take(bytes);
    if (!pixels)
        throw std::bad_alloc();
    const int width = static_cast<int>(box.width);
    Surface surface(cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, width, static_cast<int>(box.height),
        width * int(sizeof(std::uint32_t))));
    auto loan = std::make_unique<Memory::Loan>(Memory::Loan{memory_, pixels, bytes});
    if (cairo_surface_set_user_data(surface.get(), &Memory::loanKey, loan.get(), Memory::endLoan) !=
        CAIRO_STATUS_SUCCESS) {
        surface.reset();
        unmapPixels(pixels, bytes);
        throw std::bad_alloc();
    }
    static_cast<void>(loan.release());
    return Raster(box, std::move(surface));
}

void PixelPool::expect(const Rect& round) {
    const std::size_t bytes = bytesFor(round.roundedOut());
    if (bytes < smallestKept)
        return;
    const std::scoped_lock lock(memory_->mutex);
    ++memory_->expected[bytes];
}

void PixelPool::expectNothing() {
    std::unordered_multimap<std::size_t, void*> kept;
    {
        const std::scoped_lock lock(memory_->mutex);
        memory_->expected.clear();
        kept.swap(memory_->kept);
    }
    for (const auto& [bytes, pixels] : kept)
        unmapPixels(pixels, bytes);
}

} // namespace qm

#include "platform/paint/pixel_pool.hpp"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <new>
#include <set>
#include <utility>

namespace qm {
namespace {

/// Smaller rasters come from the heap, whose pages stay mapped; larger ones from `mapPixels`.
constexpr std::size_t smallestKept = 256 << 10;
/// Memory kept goes to a raster that needs at least this part of it.
constexpr std::size_t mostAsMuch = 2;

/// Whether memory made for a raster of `size` suits one of `bytes`: it holds it, and not twice over.
bool suits(std::size_t size, std::size_t bytes) {
    return bytes <= size && size <= mostAsMuch * bytes;
}

constexpr std::size_t page = 4096;

/// Lets the pages of mapped memory that a smaller raster leaves idle go back to the system.
void releaseBeyond(void* pixels, std::size_t used, std::size_t size) {
    const std::size_t from = (used + page - 1) / page * page;
    if (isMapped(size) && from < size)
        madvise(static_cast<char*>(pixels) + from, size - from, MADV_DONTNEED);
}

std::size_t bytesFor(const Rect& box) {
    return static_cast<std::size_t>(box.width * box.height) * sizeof(std::uint32_t);
}

} // namespace

struct PixelPool::Memory {
    std::mutex mutex;
    std::multiset<std::size_t> expected;    ///< the sizes of the rasters still to be made
    std::multimap<std::size_t, void*> kept; ///< by the size that each was made for

    /// The kept memory that suits a raster of that size best: the least that holds it, if it is not so
    /// large that most of it would lie idle.
    std::multimap<std::size_t, void*>::iterator suitedTo(std::size_t bytes) {
        const auto found = kept.lower_bound(bytes);
        return found != kept.end() && suits(found->first, bytes) ? found : kept.end();
    }

    /// Memory for a raster of `bytes`, and the size that it was made for, which it is given back as.
    std::pair<void*, std::size_t> take(std::size_t bytes) {
        {
            const std::scoped_lock lock(mutex);
            if (const auto wanted = expected.find(bytes); wanted != expected.end())
                expected.erase(wanted);
            if (const auto found = suitedTo(bytes); found != kept.end()) {
                const auto [size, pixels] = *found;
                kept.erase(found);
                releaseBeyond(pixels, bytes, size);
                return {pixels, size};
            }
        }
        return {mapPixels(bytes), bytes};
    }

    void giveBack(void* pixels, std::size_t bytes) {
        {
            const std::scoped_lock lock(mutex);
            // Kept while some raster still to be made could use it and has none kept for it yet.
            const auto fits = [&](std::size_t wanted) { return suits(bytes, wanted); };
            const auto willUse = static_cast<std::size_t>(std::ranges::count_if(expected, fits));
            const auto held = static_cast<std::size_t>(
                std::ranges::count_if(kept, [&](const auto& k) { return fits(k.first); }));
            if (willUse > held) {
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
    const auto [pixels, size] = memory_->take(bytes);
    if (!pixels)
        throw std::bad_alloc();
    const int width = static_cast<int>(box.width);
    Surface surface(cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, width, static_cast<int>(box.height),
        width * int(sizeof(std::uint32_t))));
    auto loan = std::make_unique<Memory::Loan>(Memory::Loan{memory_, pixels, size});
    if (cairo_surface_set_user_data(surface.get(), &Memory::loanKey, loan.get(), Memory::endLoan) !=
        CAIRO_STATUS_SUCCESS) {
        surface.reset();
        unmapPixels(pixels, size);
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
    memory_->expected.insert(bytes);
}

void PixelPool::expectNothing() {
    std::multimap<std::size_t, void*> kept;
    {
        const std::scoped_lock lock(memory_->mutex);
        memory_->expected.clear();
        kept.swap(memory_->kept);
    }
    for (const auto& [bytes, pixels] : kept)
        unmapPixels(pixels, bytes);
}

} // namespace qm

#include "platform/paint/raster_cache.hpp"

#include <algorithm>

namespace qm {
namespace {

constexpr unsigned mostWorkers = 3;

} // namespace

RasterCache::RasterCache() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, mostWorkers);
    for (unsigned i = 0; i < count; ++i)
        workers_.emplace_back([this] { work(); });
}

RasterCache::~RasterCache() {
    const Lock lock(mutex_);
    stopping_ = true;
    changed_.notify_all();
}

void RasterCache::setBudget(std::size_t bytes) {
    const Lock lock(mutex_);
    budget_ = bytes;
}

std::vector<std::shared_ptr<const Raster>> RasterCache::fetch(const std::vector<const Picture*>& pictures) {
    Lock lock(mutex_);
    ++round_;
    onScreenBytes_ = 0;
    std::vector<const Entry*> needed;
    for (const Picture* picture : pictures) {
        const auto known = entries_.find(picture->key());
        const bool repeated = known != entries_.end() && known->second.lastUsed == round_;
        const Entry& entry = use(*picture);
        needed.push_back(&entry);
        if (repeated)
            continue;
        onScreenBytes_ += entry.bytes;
        // Texts stay on this thread, which has the fonts open.
        if (!entry.begun && picture->drawing)
            urgent_.push_back(*picture);
    }
    evict();
    if (!urgent_.empty())
        changed_.notify_all();

    for (const Picture* picture : pictures)
        if (!picture->drawing)
            make(*picture, lock);
    for (const Picture* picture : pictures)
        make(*picture, lock);
    urgent_.clear();

    std::vector<std::shared_ptr<const Raster>> rasters;
    for (const Entry* entry : needed) {
        changed_.wait(lock, [&] { return entry->raster != nullptr; });
        rasters.push_back(entry->raster);
    }
    return rasters;
}

void RasterCache::prepare(const std::vector<Picture>& pictures) {
    const Lock lock(mutex_);
    ahead_.clear();
    std::size_t total = onScreenBytes_;
    for (const Picture& picture : pictures) {
        const auto known = entries_.find(picture.key());
        const bool counted = known != entries_.end() && known->second.lastUsed == round_;
        const std::size_t more = counted ? 0 : picture.bytes();
        if (total + more > budget_)
            continue;
        total += more;
        if (!use(picture).begun)
            ahead_.push_back(picture);
    }
    evict();
    changed_.notify_all();
}

void RasterCache::finishPreparing() {
    Lock lock(mutex_);
    changed_.wait(lock, [&] { return ahead_.empty() && busy_ == 0; });
}

RasterCache::Entry& RasterCache::use(const Picture& picture) {
    Entry& entry = entries_[picture.key()];
    entry.bytes = picture.bytes();
    entry.lastUsed = round_;
    return entry;
}

/// Rasterises the picture, unless it has been evicted or another thread has taken it on.
void RasterCache::make(const Picture& picture, Lock& lock) {
    const auto found = entries_.find(picture.key());
    if (found == entries_.end() || found->second.begun)
        return;
    Entry& entry = found->second;
    entry.begun = true;
    ++busy_;
    lock.unlock();
    auto raster = std::make_shared<const Raster>(picture.rasterise());
    lock.lock();
    entry.raster = std::move(raster);
    --busy_;
    changed_.notify_all();
}

void RasterCache::evict() {
    std::size_t total = 0;
    for (const auto& [key, entry] : entries_)
        total += entry.bytes;
    if (total <= budget_)
        return;

    std::vector<std::pair<std::uint64_t, std::size_t>> oldestFirst;
    for (const auto& [key, entry] : entries_)
        if (entry.lastUsed != round_ && (entry.raster || !entry.begun))
            oldestFirst.emplace_back(entry.lastUsed, key);
    std::ranges::sort(oldestFirst);
    for (const auto& [lastUsed, key] : oldestFirst) {
        if (total <= budget_)
            break;
        total -= entries_[key].bytes;
        entries_.erase(key);
    }
}

void RasterCache::work() {
    Lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return stopping_ || !urgent_.empty() || !ahead_.empty(); });
        if (stopping_)
            return;
        auto& queue = urgent_.empty() ? ahead_ : urgent_;
        const Picture picture = std::move(queue.front());
        queue.pop_front();
        make(picture, lock);
        if (ahead_.empty())
            changed_.notify_all();
    }
}

} // namespace qm

#pragma once

#include "platform/paint/picture.hpp"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace qm {

/// Rasterises pictures on several threads and keeps those used last, within a budget of memory.
/// Its members are for one thread only.
class RasterCache {
public:
    RasterCache();
    ~RasterCache();

    void setBudget(std::size_t bytes);
    /// The rasters of what is on screen, in the same order. Waits for those that are not ready.
    std::vector<std::shared_ptr<const Raster>> fetch(const std::vector<const Picture*>& pictures);
    /// Starts on as many of these as the budget holds beside the screen, in place of earlier ones.
    void prepare(const std::vector<Picture>& pictures);
    void finishPreparing();

private:
    struct Entry {
        std::shared_ptr<const Raster> raster; ///< null until it is ready
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
        bool begun = false;
    };
    using Lock = std::unique_lock<std::mutex>;

    Entry& use(const Picture& picture);
    void make(const Picture& picture, Lock& lock);
    void evict();
    void work();

    std::size_t budget_ = 0;
    std::size_t onScreenBytes_ = 0;
    std::uint64_t round_ = 0; ///< counts the fetches; what was used in the latest is never evicted

    std::mutex mutex_;
    std::condition_variable changed_;
    std::unordered_map<std::size_t, Entry> entries_;
    std::deque<Picture> urgent_;
    std::deque<Picture> ahead_;
    int busy_ = 0;
    bool stopping_ = false;
    std::vector<std::jthread> workers_;
};

} // namespace qm

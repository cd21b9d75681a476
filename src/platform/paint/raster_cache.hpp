#pragma once

#include "platform/paint/folded_raster.hpp"
#include "platform/paint/paint_crew.hpp"
#include "platform/paint/picture.hpp"
#include "platform/paint/shelf.hpp"
#include "platform/time/clock.hpp"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_set>

namespace qm {

/// Rasterises pictures on several threads and keeps those used last: a few ready to paint, and many more
/// folded. Its members are for one thread only.
class RasterCache {
public:
    RasterCache();
    ~RasterCache();

    /// Its budgets grow with the pixels of the stage on the screen.
    void setScreenBytes(std::size_t bytes);
    /// The rasters of what is on screen, in the same order. Waits for those that are not ready, but for a
    /// drawing from outside no longer than a bound: that one is left blank until it is (`takeMissing`).
    /// The crew helps this thread with its share.
    std::vector<std::shared_ptr<const Raster>> fetch(const std::vector<const Picture*>& pictures,
                                                     PaintCrew& crew);
    /// Whether a raster was left blank since the last call, so that the screen is to be painted again.
    bool takeMissing();
    /// Starts on as many of these as the budget holds, in place of earlier ones. Texts wait for
    /// `useIdleTime`.
    void prepare(const std::vector<Picture>& pictures);
    /// Lays out texts ahead on this thread, the one that calls `fetch`, until about this much real time
    /// has gone.
    void useIdleTime(Duration atMost);
    /// Waits until the work ahead is done, texts included, but no longer than this in real time.
    void finishPreparing(Duration atMost);

private:
    using Lock = std::unique_lock<std::mutex>;
    using TimePoint = std::chrono::steady_clock::time_point;
    enum class Form { ready, folded };

    static bool isOurOwn(const Picture& picture);
    /// Of our own urgent drawings, the largest, out of the queue.
    std::optional<Picture> takeLargest();
    /// Unfolds those that are folded and that no one is at, on this thread with the crew.
    void unfoldTogether(const std::vector<const Picture*>& pictures, Lock& lock, PaintCrew& crew);
    std::shared_ptr<const Raster> awaitFromOutside(std::size_t key, TimePoint latest, Lock& lock);
    void make(const Picture& picture, Form form, Lock& lock, PaintCrew* crew = nullptr);
    Shelf<Raster>& readyShelfOf(const Picture& picture);
    void makeNext(Lock& lock);
    void foldNext(Lock& lock);
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    PixelPool pixels_;
    Shelf<Raster> ready_;
    Shelf<Raster> readyTexts_; ///< apart, so that the drawings of each new view do not push them out
    Shelf<FoldedRaster, &FoldedRaster::unfoldedBytes> folded_; ///< counted in the pixels that it unfolds to
    std::deque<Picture> urgent_;
    std::deque<Picture> ahead_;
    std::deque<Picture> textsAhead_;
    std::unordered_set<std::size_t> underWay_;
    std::deque<std::pair<std::size_t, std::shared_ptr<const Raster>>> toFold_; ///< made ready, by key
    std::unordered_set<std::size_t> folding_; ///< those to fold, and those being folded
    std::unordered_set<std::size_t> overdue_; ///< drawings from outside that were painted blank
    std::unordered_set<std::size_t> awaited_; ///< under way ahead, and waited for by the painting thread
    bool missing_ = false;
    bool painterBusy_ = false; ///< making what a view lacks, while the workers draw nothing ahead
    bool stopping_ = false;
    std::vector<std::jthread> workers_;
};

} // namespace qm

#include "platform/paint/raster_cache.hpp"

#include "platform/paint/glow.hpp"

#include <algorithm>
#include <chrono>

namespace qm {
namespace {

constexpr unsigned mostWorkers = 3;
/// A drawing from outside that takes longer is painted blank meanwhile.
constexpr Duration longestWaitFromOutside = 250ms;

// The budgets, in screens. What is on screen does not count. The folded budget holds every view of the
// largest levels, so that a view reached by a level's own code is ready too. It counts the pixels that the
// rasters unfold to, not the room that they take folded: a larger screen holds the same views, and since
// the smooth colours of the art fold the better the more pixels they span, in less than its share of room.
// Few are kept ready beyond what is shown: a screen unfolds again in a few milliseconds, and at 3840 by 2160
// a screen of rasters kept ready is 33 MB.
constexpr double readyScreens = 0.25;
constexpr std::size_t foldedScreens = 64;
/// The part of a drawing ahead beyond which a worker finishes it though the painting thread waits for it:
/// the painting thread and its crew draw a whole one about four times as fast.
constexpr double mostlyDrawn = 0.75;
constexpr std::size_t textsPerScreen = 4; ///< ready texts: a quarter of a screen, beside the ready drawings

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

void RasterCache::setScreenBytes(std::size_t bytes) {
    const Lock lock(mutex_);
    ready_.budget = static_cast<std::size_t>(readyScreens * double(bytes));
    readyTexts_.budget = bytes / textsPerScreen;
    folded_.budget = foldedScreens * bytes;
}

std::vector<std::shared_ptr<const Raster>> RasterCache::fetch(const std::vector<const Picture*>& pictures,
                                                              PaintCrew& crew) {
    Lock lock(mutex_);
    std::vector<std::shared_ptr<const Raster>> rasters;
    std::vector<const Picture*> folded;
    std::vector<std::size_t> keys; // hashed once
    for (const Picture* picture : pictures) {
        const std::size_t key = keys.emplace_back(picture->key());
        if (rasters.emplace_back(readyShelfOf(*picture).find(key)) || !picture->drawing)
            continue;
        if (const auto found = folded_.find(key)) {
            pixels_.expect(found->box());
            folded.push_back(picture);
        } else
            urgent_.push_back(*picture);
    }
    ready_.trim(); // first, so that what comes takes the memory of what goes
    readyTexts_.trim();
    // The workers draw nothing ahead meanwhile, which would take the cores from what the view waits for.
    const bool busy = !urgent_.empty() || !folded.empty();
    painterBusy_ = busy;

    // The workers draw. This thread and the crew unfold all at once, in bands, and then draw the largest
    // drawing, which would hold up the view longest on a thread alone, in bands too. Texts stay on this
    // thread, which has the fonts open. Then it lends a hand, but for the drawings from outside, which it
    // could not stop.
    std::optional<Picture> largest = takeLargest();
    if (!urgent_.empty())
        changed_.notify_all();
    unfoldTogether(folded, lock, crew);
    if (largest)
        make(*largest, Form::ready, lock, &crew);
    for (const Picture* picture : pictures)
        if (!picture->drawing)
            make(*picture, Form::ready, lock);
    for (auto next = takeLargest(); next; next = takeLargest())
        make(*next, Form::ready, lock, &crew);

    for (const std::size_t key : keys)
        if (underWay_.contains(key))
            awaited_.insert(key);
    if (!awaited_.empty())
        changed_.notify_all();
    const auto latest = std::chrono::steady_clock::now() + longestWaitFromOutside;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Picture& picture = *pictures[i];
        const std::size_t key = keys[i];
        if (!isOurOwn(picture)) {
            rasters[i] = awaitFromOutside(key, latest, lock);
            continue;
        }
        changed_.wait(lock, [&] { return !underWay_.contains(key); });
        make(picture, Form::ready, lock, &crew); // it may only have been under way to be folded
        rasters[i] = readyShelfOf(picture).find(key);
        folded_.find(key);
    }
    awaited_.clear();
    painterBusy_ = false;
    if (busy)
        changed_.notify_all();
    pixels_.expectNothing();
    return rasters;
}

void RasterCache::unfoldTogether(const std::vector<const Picture*>& pictures, Lock& lock, PaintCrew& crew) {
    std::vector<std::size_t> keys;
    std::vector<std::shared_ptr<const FoldedRaster>> held;
    std::vector<const FoldedRaster*> folded;
    for (const Picture* picture : pictures) {
        const std::size_t key = picture->key();
        auto found = folded_.find(key);
        if (!found || ready_.find(key) || folding_.contains(key) || !underWay_.insert(key).second)
            continue; // the last wait of `fetch` sees to it
        keys.push_back(key);
        folded.push_back(found.get());
        held.push_back(std::move(found));
    }
    if (keys.empty())
        return;
    lock.unlock();
    std::vector<Raster> made = FoldedRaster::unfold(folded, pixels_, &crew);
    lock.lock();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        ready_.put(keys[i], std::make_shared<const Raster>(std::move(made[i])));
        underWay_.erase(keys[i]);
    }
    changed_.notify_all();
}

std::optional<Picture> RasterCache::takeLargest() {
    const auto largest =
        std::ranges::max_element(urgent_, {}, [](const Picture& p) { return isOurOwn(p) ? p.bytes() : 0; });
    if (largest == urgent_.end() || !isOurOwn(*largest))
        return std::nullopt;
    Picture picture = std::move(*largest);
    urgent_.erase(largest);
    return picture;
}

bool RasterCache::isOurOwn(const Picture& picture) {
    return !picture.drawing || !picture.drawing->fromOutside;
}

std::shared_ptr<const Raster> RasterCache::awaitFromOutside(std::size_t key, TimePoint latest, Lock& lock) {
    // One that was late once is not waited for again: the game goes on while a worker is at it.
    if (!overdue_.contains(key))
        changed_.wait_until(lock, latest, [&] { return ready_.find(key) != nullptr; });
    if (auto raster = ready_.find(key)) {
        overdue_.erase(key);
        return raster;
    }
    overdue_.insert(key);
    missing_ = true;
    static const auto blank = std::make_shared<const Raster>(Rect{});
    return blank;
}

bool RasterCache::takeMissing() {
    const Lock lock(mutex_);
    return std::exchange(missing_, false);
}

void RasterCache::prepare(const std::vector<Picture>& pictures) {
    const Lock lock(mutex_);
    ahead_.clear();
    std::unordered_set<std::size_t> seen;
    std::vector<std::size_t> kept;
    std::vector<std::size_t> keptTexts;
    std::size_t total = 0;
    textsAhead_.clear();
    std::size_t textBytes = 0;
    for (const Picture& picture : pictures) {
        const std::size_t key = picture.key();
        if (!seen.insert(key).second)
            continue;
        if (!picture.drawing) {
            // Texts are small, but they are kept ready or not at all. Until one is laid out, the size of its
            // box stands for that of its raster, which is bounded by its ink.
            const auto ready = readyTexts_.find(key);
            textBytes += ready ? ready->bytes() : picture.bytes();
            if (textBytes > readyTexts_.budget)
                continue;
            if (ready)
                keptTexts.push_back(key);
            else
                textsAhead_.push_back(picture);
            continue;
        }
        const auto folded = folded_.find(key);
        total += folded ? folded->unfoldedBytes() : picture.bytes();
        if (total > folded_.budget)
            break;
        if (folded)
            kept.push_back(key);
        else
            ahead_.push_back(picture);
    }
    // Used again from the last to the first, so that the first wished for is the last to be dropped.
    for (auto key = kept.rbegin(); key != kept.rend(); ++key)
        folded_.find(*key);
    for (auto key = keptTexts.rbegin(); key != keptTexts.rend(); ++key)
        readyTexts_.find(*key);
    changed_.notify_all();
}

void RasterCache::useIdleTime(Duration atMost) {
    const auto end = std::chrono::steady_clock::now() + atMost;
    Lock lock(mutex_);
    while (!textsAhead_.empty() && std::chrono::steady_clock::now() < end) {
        const Picture picture = std::move(textsAhead_.front());
        textsAhead_.pop_front();
        make(picture, Form::ready, lock);
    }
}

void RasterCache::finishPreparing(Duration atMost) {
    const auto end = std::chrono::steady_clock::now() + atMost;
    useIdleTime(atMost);
    Lock lock(mutex_);
    changed_.wait_until(lock, end, [&] { return ahead_.empty() && underWay_.empty() && folding_.empty(); });
}

/// Does nothing if the picture is there in that form, or another thread is at it.
void RasterCache::make(const Picture& picture, Form form, Lock& lock, PaintCrew* crew) {
    const std::size_t key = picture.key();
    if (form == Form::ready ? bool(readyShelfOf(picture).find(key)) : bool(folded_.find(key)))
        return;
    if (folding_.contains(key) || !underWay_.insert(key).second)
        return;

    auto folded = folded_.find(key);
    // A glow comes from the picture that it lights, which is mostly on screen already, and so costs no
    // drawing: a tile that is picked out lights up in the frame in which it is tapped.
    std::shared_ptr<const Raster> unlit;
    if (!folded && picture.glow) {
        Picture plain = picture;
        plain.glow.reset();
        unlit = ready_.find(plain.key());
    }
    lock.unlock();
    const bool toFold = !folded && picture.drawing;
    std::shared_ptr<const Raster> raster;
    if (form == Form::folded && !unlit) {
        // Folded as it is drawn: a worker that draws ahead never holds the whole raster, which at a large
        // size would be most of the memory that drawing ahead takes. One that the painting thread comes
        // to wait for is left to it and its crew, which draw it several times as fast, unless most of it
        // is drawn; any other waits while they are busy, and none is finished when the cache closes.
        auto made = picture.fold([&](double drawn) {
            Lock checking(mutex_);
            changed_.wait(checking, [&] { return !painterBusy_ || awaited_.contains(key) || stopping_; });
            return !stopping_ && (drawn >= mostlyDrawn || !awaited_.contains(key));
        });
        if (!made) {
            lock.lock();
            underWay_.erase(key);
            changed_.notify_all();
            return;
        }
        folded = std::make_shared<const FoldedRaster>(std::move(*made));
    } else {
        Raster made = folded  ? folded->unfold(pixels_, crew)
                      : unlit ? glowOf(*unlit, *picture.glow)
                              : picture.rasterise(crew);
        if (!made.ink)
            made.ink = inkOf(made);
        raster = std::make_shared<const Raster>(std::move(made));
        if (toFold && form == Form::folded)
            folded = std::make_shared<const FoldedRaster>(*raster);
    }
    lock.lock();

    if (form == Form::ready)
        readyShelfOf(picture).put(key, raster);
    if (folded)
        folded_.put(key, std::move(folded));
    folded_.trim();
    underWay_.erase(key);
    changed_.notify_all();
    if (!toFold || form == Form::folded)
        return;

    // One that is wanted on screen is folded by a worker once it is shown: that takes about as long as
    // drawing it.
    folding_.insert(key);
    toFold_.emplace_back(key, std::move(raster));
}

void RasterCache::foldNext(Lock& lock) {
    auto [key, raster] = std::move(toFold_.front());
    toFold_.pop_front();
    lock.unlock();
    auto folded = std::make_shared<const FoldedRaster>(*raster);
    raster.reset();
    lock.lock();
    folded_.put(key, std::move(folded));
    folded_.trim();
    folding_.erase(key);
    changed_.notify_all();
}

Shelf<Raster>& RasterCache::readyShelfOf(const Picture& picture) {
    return picture.drawing ? ready_ : readyTexts_;
}

void RasterCache::makeNext(Lock& lock) {
    const bool isUrgent = !urgent_.empty();
    if (!isUrgent && !toFold_.empty()) {
        foldNext(lock);
        return;
    }
    auto& queue = isUrgent ? urgent_ : ahead_;
    const Picture picture = std::move(queue.front());
    queue.pop_front();
    make(picture, isUrgent ? Form::ready : Form::folded, lock);
}

void RasterCache::work() {
    Lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] {
            return stopping_ || !urgent_.empty() || (!painterBusy_ && (!toFold_.empty() || !ahead_.empty()));
        });
        if (stopping_)
            return;
        makeNext(lock);
        if (ahead_.empty())
            changed_.notify_all();
    }
}

} // namespace qm

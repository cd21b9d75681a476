#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace qm {

/// A few threads that help the painting thread with the pieces of a large job. The painting thread does
/// its share at once, so that a helper that is slow to wake delays it by one piece at most.
class PaintCrew {
public:
    explicit PaintCrew(unsigned helpers);
    ~PaintCrew();
    PaintCrew(const PaintCrew&) = delete;
    PaintCrew& operator=(const PaintCrew&) = delete;

    /// The threads that share a job: the helpers and the caller.
    int hands() const { return static_cast<int>(helpers_.size()) + 1; }
    /// Calls `piece` with 0 to `count` - 1, each once and in any order, and returns when all have returned.
    /// The pieces may not touch what another touches, nor use one of Cairo's objects that another uses.
    void share(int count, const std::function<void(int)>& piece);

private:
    using Lock = std::unique_lock<std::mutex>;

    /// Does pieces until none is left.
    void work(Lock& lock);

    std::mutex mutex_;
    std::condition_variable changed_;
    const std::function<void(int)>* piece_ = nullptr;
    int count_ = 0;
    int next_ = 0;
    int done_ = 0;
    bool stopping_ = false;
    std::vector<std::jthread> helpers_;
};

} // namespace qm

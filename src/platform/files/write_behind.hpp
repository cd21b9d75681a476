#pragma once

#include "platform/files/files.hpp"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace qm {

/// `Files` whose changes reach the disk behind the caller's back, so that no tap waits for a flush.
///
/// Each change joins a queue that one worker carries out in order on the files underneath, each as
/// atomically as they do it. A change to a file that is still waiting its turn takes the place of the one
/// waiting, and whatever is read meanwhile sees the changes that are queued. A change that fails is
/// answered by `takeFailures` on the game's thread, later.
class WriteBehind final : public Files {
public:
    enum class Worker {
        thread, ///< a thread of its own
        caller, ///< whoever calls `writeOut`, for a host that runs on a clock of its own
    };
    struct Failure {
        std::string name;
        std::string reason;
    };

    WriteBehind(std::unique_ptr<Files> files, Worker worker);
    /// Leaves to a worker that is stuck what it has in hand, and drops what waits.
    ~WriteBehind() override;
    WriteBehind(const WriteBehind&) = delete;
    WriteBehind& operator=(const WriteBehind&) = delete;

    using Files::read;
    std::optional<std::string> read(std::string_view name, std::size_t largest) const override;
    bool exists(std::string_view name) const override;
    std::vector<std::string> list(std::string_view directory) const override;
    /// Returns at once; the file is on the disk once the worker has reached it.
    void replace(std::string_view name, std::string_view content) override;
    void rename(std::string_view from, std::string_view to) override;
    void remove(std::string_view name) override;

    /// Carries out what is queued, on the caller's thread. For `Worker::caller`.
    void writeOut();
    /// Waits until the queue is empty, for no longer than `longest`, and says whether it is.
    bool drain(std::chrono::milliseconds longest);
    std::vector<Failure> takeFailures();

private:
    struct Change;
    struct Queue;
    /// What a name holds once the queue is through, as far as the queue knows.
    struct Outcome;

    Outcome outcome(std::string_view name) const;
    void add(Change change);

    std::shared_ptr<Queue> queue_;
    std::thread worker_;
};

} // namespace qm

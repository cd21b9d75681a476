#include "platform/files/write_behind.hpp"

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

namespace qm {

struct WriteBehind::Change {
    enum class Kind { write, remove, rename };

    Kind kind;
    std::string name;
    std::string to; ///< of a rename
    std::shared_ptr<const std::string> content;

    bool touches(std::string_view file) const { return name == file || (kind == Kind::rename && to == file); }
};

struct WriteBehind::Queue {
    explicit Queue(std::unique_ptr<Files> underneath) : files(std::move(underneath)) {}

    /// Carries out the first change, with the lock let go meanwhile.
    void carryOutFirst(std::unique_lock<std::mutex>& lock) {
        const Change change = changes.front();
        inHand = true;
        lock.unlock();
        std::optional<Failure> failure;
        try {
            switch (change.kind) {
            case Change::Kind::write: files->replace(change.name, *change.content); break;
            case Change::Kind::remove: files->remove(change.name); break;
            case Change::Kind::rename: files->rename(change.name, change.to); break;
            }
        } catch (const std::exception& error) {
            failure = Failure{change.kind == Change::Kind::rename ? change.to : change.name, error.what()};
        }
        lock.lock();
        changes.pop_front();
        inHand = false;
        if (failure)
            failures.push_back(std::move(*failure));
        done.notify_all();
    }

    void work() {
        std::unique_lock lock(mutex);
        for (;;) {
            arrived.wait(lock, [this] { return stopping || !changes.empty(); });
            if (stopping)
                return;
            carryOutFirst(lock);
        }
    }

    const std::unique_ptr<Files> files;
    std::mutex mutex;
    std::condition_variable arrived;
    std::condition_variable done;
    std::deque<Change> changes; ///< the first is in hand while `inHand`
    bool inHand = false;
    bool stopping = false;
    std::vector<Failure> failures;
};

struct WriteBehind::Outcome {
    enum State { onDisk, present, absent };

    State state = onDisk;
    std::shared_ptr<const std::string> content;
    std::string diskName;  ///< what the disk holds under this name for now, if `onDisk`
    bool renaming = false; ///< the rename that brings it there is being made: it may be at either name
};

WriteBehind::WriteBehind(std::unique_ptr<Files> files, Worker worker)
    : queue_(std::make_shared<Queue>(std::move(files))) {
    if (worker == Worker::thread)
        worker_ = std::thread([queue = queue_] { queue->work(); });
}

WriteBehind::~WriteBehind() {
    bool stuck = false;
    {
        const std::lock_guard lock(queue_->mutex);
        queue_->stopping = true;
        stuck = queue_->inHand;
    }
    queue_->arrived.notify_all();
    if (!worker_.joinable())
        return;
    // The worker owns a share of the queue and the files, and the process may end before it does.
    if (stuck)
        worker_.detach();
    else
        worker_.join();
}

WriteBehind::Outcome WriteBehind::outcome(std::string_view name) const {
    Outcome outcome{.diskName = std::string(name)};
    const auto& changes = queue_->changes;
    for (std::size_t i = changes.size(); i-- > 0;) {
        const Change& change = changes[i];
        if (!change.touches(outcome.diskName))
            continue;
        if (change.kind == Change::Kind::rename && change.to == outcome.diskName &&
            change.name != change.to) {
            outcome.diskName = change.name;
            outcome.renaming = i == 0 && queue_->inHand;
            continue;
        }
        outcome.state = change.kind == Change::Kind::write ? Outcome::present : Outcome::absent;
        outcome.content = change.content;
        return outcome;
    }
    return outcome;
}

std::optional<std::string> WriteBehind::read(std::string_view name, std::size_t largest) const {
    Outcome found;
    {
        const std::lock_guard lock(queue_->mutex);
        found = outcome(name);
    }
    if (found.state != Outcome::onDisk) {
        if (found.content && found.content->size() > largest)
            throw UnfitFileError("cannot read " + std::string(name) + ": it holds more than " +
                                 std::to_string(largest) + " bytes");
        return found.content ? std::optional(*found.content) : std::nullopt;
    }
    auto content = queue_->files->read(found.diskName, largest);
    if (!content && found.renaming)
        content = queue_->files->read(name, largest);
    return content;
}

bool WriteBehind::exists(std::string_view name) const {
    Outcome found;
    {
        const std::lock_guard lock(queue_->mutex);
        found = outcome(name);
    }
    if (found.state != Outcome::onDisk)
        return found.state == Outcome::present;
    return queue_->files->exists(found.diskName) || (found.renaming && queue_->files->exists(name));
}

std::vector<std::string> WriteBehind::list(std::string_view directory) const {
    const std::vector<std::string> listed = queue_->files->list(directory);
    std::set<std::string> names(listed.begin(), listed.end());
    const std::filesystem::path folder(directory);
    const std::lock_guard lock(queue_->mutex);
    for (const Change& change : queue_->changes)
        for (const std::string* file : {&change.name, &change.to}) {
            const std::filesystem::path path(*file);
            if (file->empty() || path.parent_path() != folder)
                continue;
            const Outcome found = outcome(*file);
            const bool present = found.state == Outcome::onDisk
                                     ? found.diskName == *file ? names.contains(path.filename()) : true
                                     : found.state == Outcome::present;
            if (present)
                names.insert(path.filename());
            else
                names.erase(path.filename());
        }
    return {names.begin(), names.end()};
}

void WriteBehind::replace(std::string_view name, std::string_view content) {
    add({Change::Kind::write, std::string(name), {}, std::make_shared<const std::string>(content)});
}

void WriteBehind::rename(std::string_view from, std::string_view to) {
    add({Change::Kind::rename, std::string(from), std::string(to), {}});
}

void WriteBehind::remove(std::string_view name) {
    add({Change::Kind::remove, std::string(name), {}, {}});
}

void WriteBehind::add(Change change) {
    {
        const std::lock_guard lock(queue_->mutex);
        auto& changes = queue_->changes;
        const auto last = std::find_if(changes.rbegin(), changes.rend(),
                                       [&](const Change& queued) { return queued.touches(change.name); });
        const bool waiting = last != changes.rend() && !(last == std::prev(changes.rend()) && queue_->inHand);
        if (change.kind != Change::Kind::rename && waiting && last->kind != Change::Kind::rename)
            *last = std::move(change);
        else
            changes.push_back(std::move(change));
    }
    queue_->arrived.notify_one();
}

void WriteBehind::writeOut() {
    std::unique_lock lock(queue_->mutex);
    while (!queue_->changes.empty() && !queue_->inHand)
        queue_->carryOutFirst(lock);
}

bool WriteBehind::drain(std::chrono::milliseconds longest) {
    std::unique_lock lock(queue_->mutex);
    return queue_->done.wait_for(lock, longest, [this] { return queue_->changes.empty(); });
}

std::vector<WriteBehind::Failure> WriteBehind::takeFailures() {
    const std::lock_guard lock(queue_->mutex);
    return std::exchange(queue_->failures, {});
}

} // namespace qm

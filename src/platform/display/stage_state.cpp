#include "platform/display/stage_state.hpp"

#include <algorithm>
#include <utility>

namespace qm {
namespace {

/// Where nobody collects faults or wishes, only the latest are kept. A view wishes for every view of its
/// level at once, nearest first, so wishes have room for a level's worth.
constexpr std::size_t backlog = 64;
constexpr std::size_t wishBacklog = 1024;

template <typename Entry>
void appendBounded(std::vector<Entry>& entries, Entry entry, std::size_t most = backlog) {
    if (entries.size() == most)
        entries.erase(entries.begin());
    entries.push_back(std::move(entry));
}

/// Frames fall on the first whole millisecond at or after each sixtieth of a second.
Duration frameAfter(Duration time) {
    const auto index = time.count() * framesPerSecond / 1000 + 1;
    return Duration((index * 1000 + framesPerSecond - 1) / framesPerSecond);
}

bool isAwake(const std::weak_ptr<Node>& entry) {
    const auto node = entry.lock();
    return node && node->playing && !node->dormant();
}

bool runsEachFrame(const std::shared_ptr<Task>& task) {
    return !task->ended && !task->due;
}

} // namespace

StageState::StageState() {
    const auto content = std::make_shared<PackageContent>();
    root = std::make_shared<Node>(*this, content, content->classes["stage"]);
    root->name = "stage";
}

void StageState::fault(std::string what) {
    appendBounded(faults, std::move(what));
}

void StageState::noteWish(Wish wish) {
    // A wish repeated keeps the place of the first, which was the more urgent.
    const auto same = [&](const Wish& other) {
        return other.frame == wish.frame && other.newChild.definition == wish.newChild.definition &&
               other.clip == wish.clip;
    };
    if (std::ranges::none_of(wishes, same))
        appendBounded(wishes, std::move(wish), wishBacklog);
}

void StageState::notePlaying(Node& node) {
    if (std::ranges::none_of(playing_, [&](const auto& entry) { return entry.lock().get() == &node; }))
        playing_.push_back(node.weak_from_this());
}

void StageState::notePendingScript(Node& node) {
    if (!std::exchange(node.scriptPending, true))
        pendingScripts_.push_back(node.weak_from_this());
}

void StageState::turn(const std::function<void()>& handler) {
    if (inTurn_)
        return handler();

    struct Guard {
        bool& inTurn;
        ~Guard() { inTurn = false; }
    } guard{inTurn_ = true};

    handler();
    // What was retired goes first, so that no script runs on behalf of an owner that is as good as gone.
    while (!retired.empty() || !pendingScripts_.empty()) {
        std::exchange(retired, {}).clear();
        if (pendingScripts_.empty())
            continue;
        const auto node = pendingScripts_.front().lock();
        pendingScripts_.pop_front();
        if (node && !node->gone && node->scriptPending)
            node->runScript();
    }
}

void StageState::endHostTurn() {
    if (inTurn_)
        return;
    std::erase_if(turnWatchers, [](const auto& watcher) { return watcher.expired(); });
    for (const auto& entry : std::vector(turnWatchers))
        if (const auto watcher = entry.lock())
            turn(*watcher);
}

std::optional<Duration> StageState::nextFrameTime() const {
    if (std::ranges::any_of(playing_, isAwake) || std::ranges::any_of(tasks, runsEachFrame))
        return frameAfter(now);
    return std::nullopt;
}

std::shared_ptr<Task> StageState::nextTask() const {
    std::shared_ptr<Task> first;
    for (const auto& task : tasks)
        if (!task->ended && task->due && (!first || task->due < first->due))
            first = task;
    return first;
}

std::optional<Duration> StageState::nextWake() const {
    if (!pendingScripts_.empty())
        return now;
    const auto frame = nextFrameTime();
    const auto task = nextTask();
    return task && (!frame || task->due < frame) ? task->due : frame;
}

void StageState::advanceTo(Duration time) {
    turn([] {});
    for (auto wake = nextWake(); wake && *wake <= time; wake = nextWake()) {
        const bool isFrame = wake == nextFrameTime();
        now = std::max(now, *wake);
        if (isFrame)
            runFrame();
        else if (const auto task = nextTask())
            runTask(*task);
        std::erase_if(tasks, [](const auto& task) { return task->ended; });
    }
    now = std::max(now, time);
}

/// Over copies of the lists: what a handler starts now waits for the next frame.
void StageState::runFrame() {
    std::erase_if(playing_, [](const auto& entry) { return entry.expired() || !entry.lock()->playing; });
    const auto frameTasks = tasks;
    for (const auto& entry : std::vector(playing_))
        if (isAwake(entry))
            turn([&] { entry.lock()->step(); });
    for (const auto& task : frameTasks)
        if (runsEachFrame(task))
            turn(task->action);
}

void StageState::runTask(Task& task) {
    if (task.interval)
        task.due = now + *task.interval;
    else
        task.ended = true;
    turn(task.action);
}

} // namespace qm

#pragma once

#include "platform/display/node.hpp"
#include "platform/display/pointer_router.hpp"
#include "platform/package/package.hpp"
#include "platform/time/clock.hpp"

#include <deque>

namespace qm {

/// A delay, an interval or a per-frame action.
struct Task {
    std::function<void()> action;
    std::optional<Duration> due;      ///< nothing: at every frame
    std::optional<Duration> interval; ///< nothing: once
    bool ended = false;
};

/// A frame that the game expects to show soon.
struct Wish {
    Clip clip;
    int frame = 1;
    Symbol newChild; ///< if given, the wish is for an instance of this inside the clip
};

/// The inside of a `Stage`, shared by its clips, its timers and the renderer.
struct StageState {
    StageState();

    std::shared_ptr<Node> root;
    PointerRouter pointer{*this};
    const Language* language = &languages.front();
    std::uint64_t revision = 1; ///< grows with each change that can be seen
    std::vector<Wish> wishes;
    std::vector<std::string> faults;

    Duration now{0};
    std::vector<std::shared_ptr<Task>> tasks; ///< in the order in which they were started
    std::vector<std::shared_ptr<void>> retired;
    std::vector<std::weak_ptr<std::function<void()>>> turnWatchers;

    void fault(std::string what);
    void notePlaying(Node& node);
    void notePendingScript(Node& node);
    void noteWish(Wish wish);

    /// Runs a handler of the game and, unless it is within another, what was put off until its return.
    void turn(const std::function<void()>& handler);
    void advanceTo(Duration time);
    std::optional<Duration> nextWake() const;
    /// Runs the turn watchers, unless the host's call came from within a turn.
    void endHostTurn();

private:
    std::optional<Duration> nextFrameTime() const;
    std::shared_ptr<Task> nextTask() const;
    void runFrame();
    void runTask(Task& task);

    std::vector<std::weak_ptr<Node>> playing_;
    std::deque<std::weak_ptr<Node>> pendingScripts_;
    bool inTurn_ = false;
};

} // namespace qm

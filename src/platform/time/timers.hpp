#pragma once

#include "platform/display/clip.hpp"
#include "platform/display/easing.hpp"
#include "platform/time/clock.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qm {

class Stage;
struct Task;

/// A handle to something that `Timers` has started. Dropping the handle does not cancel it.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    bool running() const;
    void cancel() const;

private:
    std::weak_ptr<Task> task_;
};

/// Where a tween takes a clip; what is left out stays as it is.
struct Motion {
    std::optional<Point> position;
    std::optional<Point> scale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    Easing easing = Easing::out;
};

/// Delays, intervals and tweens that end with their owner: make one a member, and its callbacks may
/// capture `this`.
class Timers {
public:
    explicit Timers(Stage& stage) : stage_(stage) {}
    ~Timers() { cancelAll(); }
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    Timer after(Duration delay, std::function<void()> action);
    Timer every(Duration interval, std::function<void()> action);
    Timer eachFrame(std::function<void()> action);
    /// `done` runs at the end even if the clip has gone meanwhile.
    Timer tween(const Clip& clip, Duration length, const Motion& to, std::function<void()> done = {});
    void cancelAll();

private:
    Timer start(Task task);

    Stage& stage_;
    std::vector<Timer> started_;
};

} // namespace qm

#include "platform/time/timers.hpp"

#include "platform/display/stage.hpp"
#include "platform/display/stage_state.hpp"

#include <algorithm>

namespace qm {

bool Timer::running() const {
    const auto task = task_.lock();
    return task && !task->ended;
}

void Timer::cancel() const {
    if (const auto task = task_.lock())
        task->ended = true;
}

Timer Timers::after(Duration delay, std::function<void()> action) {
    return start({.action = std::move(action), .due = stage_.now() + delay});
}

Timer Timers::every(Duration interval, std::function<void()> action) {
    return start(
        {.action = std::move(action), .due = stage_.now() + interval, .interval = std::max(interval, 1ms)});
}

Timer Timers::eachFrame(std::function<void()> action) {
    return start({.action = std::move(action)});
}

Timer Timers::tween(const Clip& clip, Duration length, const Motion& to, std::function<void()> done) {
    const auto self = std::make_shared<Timer>();
    *self = eachFrame([=, &stage = stage_, began = stage_.now(), position = clip.position(),
                       scale = clip.scale(), rotation = clip.rotation(), alpha = clip.alpha(),
                       finish = std::move(done)] {
        const Duration passed = stage.now() - began;
        const bool arrived = passed >= length;
        const double share = arrived ? 1 : ease(to.easing, double(passed.count()) / double(length.count()));
        if (to.position)
            clip.setPosition(mix(position, *to.position, share));
        if (to.scale)
            clip.setScale(mix(scale, *to.scale, share));
        if (to.rotation)
            clip.setRotation(mix(rotation, *to.rotation, share));
        if (to.alpha)
            clip.setAlpha(mix(alpha, *to.alpha, share));
        if (!arrived)
            return;
        self->cancel();
        if (finish)
            finish();
    });
    return *self;
}

void Timers::cancelAll() {
    for (const Timer& timer : started_)
        timer.cancel();
    started_.clear();
}

Timer Timers::start(Task task) {
    std::erase_if(started_, [](const Timer& timer) { return !timer.running(); });
    return started_.emplace_back(stage_.state().tasks.emplace_back(std::make_shared<Task>(std::move(task))));
}

} // namespace qm

#include "level/rules/gated_timers.hpp"

#include "level/play/input_gate.hpp"

#include <algorithm>

namespace qm {

void GatedTimers::after(Duration delay, Then then) {
    timers_.after(delay, hold(std::move(then)));
}

void GatedTimers::tween(const Clip& clip, Duration length, const Motion& to, Then then) {
    timers_.tween(clip, length, to, hold(std::move(then)));
}

void GatedTimers::playOn(const Clip& clip, Then then) {
    const std::string label = nextLabel(clip);
    const Then arrive = hold(std::move(then));
    if (label.empty())
        return arrive();

    clip.onFrame(label, [clip, label, arrive] {
        clip.stop();
        clip.onFrame(label, {});
        arrive();
    });
    clip.play();
}

void GatedTimers::cancelAll() {
    timers_.cancelAll();
    if (*holds_ > 0)
        gate_.enabletrue(*holds_);
    holds_ = std::make_shared<int>(0);
}

GatedTimers::Then GatedTimers::hold(Then then) {
    ++*holds_;
    gate_.enablefalse();
    return [this, holds = std::weak_ptr(holds_), then = std::move(then)] {
        if (!holds.expired() && then)
            then();
        if (holds.expired())
            return;
        --*holds_;
        gate_.enabletrue(1);
        if (gate_.isOpen())
            gate_.onOpened_();
    };
}

std::string nextLabel(const Clip& clip) {
    const std::vector<std::string> labels = clip.labels();
    auto next = std::ranges::find(labels, clip.label());
    if (next == labels.end() || ++next == labels.end())
        return {};
    return *next;
}

} // namespace qm

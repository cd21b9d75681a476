#include "drive/navigator.hpp"

#include "drive/player.hpp"
#include "drive/sight.hpp"

#include <algorithm>
#include <deque>
#include <set>

namespace qm::drive {
namespace {

constexpr int mostSteps = 200;

bool isCloseUp(const std::string& view) {
    return view.starts_with("zoom");
}

} // namespace

std::vector<Clip> waysOut(const Device& device) {
    std::vector<Clip> ways = visibleClips(device.levelClip());
    std::erase_if(ways, [&](const Clip& clip) { return !isWayOut(clip) || !reach(device.stage(), clip); });
    return ways;
}

void Navigator::goTo(const std::string& view) {
    if (search(view))
        return;
    const Clip middle = device_.stage().clipAt({stageWidth / 2, stageHeight / 2});
    throw NoWay("no way leads to " + view + "; the search ended in '" + viewOf(device_) + "', with " +
                (middle ? middle.path() : "nothing") + " under the middle of the screen");
}

bool Navigator::search(const std::string& view) {
    if (!device_.levelClip().hasLabel(view))
        return false;
    // Hot spots come and go, so on each search any view may be worth one new look. Close-ups come last:
    // opening one can count as having seen its clue.
    std::set<std::string> seen;
    const Goal goals[] = {
        [&](const Way& way) { return way.leadsTo == view; },
        [&](const Way& way) { return !seen.contains(way.leadsTo) && !isCloseUp(way.leadsTo); },
        [&](const Way& way) { return !seen.contains(way.leadsTo); },
    };
    for (int steps = 0; viewOf(device_) != view; ++steps) {
        lookAround();
        seen.insert(viewOf(device_));
        std::optional<std::string> step;
        for (const Goal& goal : goals)
            if (!step)
                step = firstStep(goal);
        if (!step || steps == mostSteps)
            return false;
        take(*step);
    }
    return true;
}

void Navigator::lookAround() {
    if (level_ != device_.level())
        ways_.clear();
    level_ = device_.level();

    const Clip level = device_.levelClip();
    std::vector<Way>& known = ways_[level.label()];
    std::vector<Way> present;
    for (const Clip& clip : waysOut(device_)) {
        const std::string name = clip.name();
        const auto before = std::ranges::find(known, name, &Way::name);
        present.push_back(before != known.end() ? *before : Way{name, level.hasLabel(name) ? name : ""});
    }
    known = std::move(present);
}

void Navigator::take(const std::string& name) {
    const std::string from = viewOf(device_);
    tapAny(device_, [&](const Clip& clip) { return clip.name() == name && isWayOut(clip); });
    std::ranges::find(ways_[from], name, &Way::name)->leadsTo = viewOf(device_);
    // An inner view closes onto whichever view it was opened from.
    if (name == "closeBtn")
        ways_.erase(from);
}

std::optional<std::string> Navigator::firstStep(const Goal& goal) {
    struct Place {
        std::string view;
        std::optional<std::string> firstStep;
    };
    std::set<std::string> queued{viewOf(device_)};
    for (std::deque<Place> queue{{viewOf(device_), {}}}; !queue.empty(); queue.pop_front())
        for (const Way& way : ways_[queue.front().view]) {
            std::string step = queue.front().firstStep.value_or(way.name);
            if (goal(way))
                return step;
            if (!way.leadsTo.empty() && queued.insert(way.leadsTo).second)
                queue.push_back({way.leadsTo, step});
        }
    return std::nullopt;
}

} // namespace qm::drive

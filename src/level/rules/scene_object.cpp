#include "level/rules/scene_object.hpp"

#include <algorithm>
#include <limits>
#include <string>

namespace qm {
namespace {

/// 3 for "a3".
int stageNumber(std::string_view label) {
    return std::atoi(std::string(label.substr(1)).c_str());
}

bool isOpen(const ObjectRule& rule, const Level& level) {
    const std::optional<Step> step = rule.step();
    return step && !level.isDone(*step);
}

} // namespace

std::optional<Step> ObjectRule::step() const {
    const auto stepOf = [](const auto& rule) -> std::optional<Step> {
        if constexpr (requires { rule.step; })
            return rule.step;
        else
            return std::nullopt;
    };
    return std::visit(stepOf, what);
}

std::string SceneObject::restingLabel(const Level& level, const Clip& clip) const {
    int firstOpen = std::numeric_limits<int>::max();
    for (const ObjectRule& rule : rules)
        if (isOpen(rule, level))
            firstOpen = std::min(firstOpen, stageNumber(rule.label));

    std::string resting = "a1";
    for (const std::string& label : clip.labels())
        if (stageNumber(label) > stageNumber(resting) && stageNumber(label) <= firstOpen)
            resting = label;
    return resting;
}

void SceneObject::showDeeds(const Level& level, const Clip& clip) const {
    for (const ObjectRule& rule : rules) {
        if (const auto* offer = std::get_if<OfferItem>(&rule.what); offer && level.isDone(offer->step))
            (offer->part.empty() ? clip : clip.find(offer->part)).hide();
        if (const auto* lock = std::get_if<CodeLock>(&rule.what)) {
            const bool open = level.isDone(lock->step);
            clip.find("lock1").gotoAndStop(open ? CodeLock::openFrame : 1);
            // An opened lock goes on showing the code that opened it.
            for (std::size_t wheel = 0; open && wheel < lock->answer.size(); ++wheel)
                if (const Clip display = clip.find("a" + std::to_string(wheel + 1)))
                    display.gotoAndStop(lock->answer[wheel]);
        }
    }
}

SceneObject pickUp(std::string_view name, Step step, int item) {
    return {name, {{"a1", OfferItem{step, item}}}};
}

Condition finished(const SceneObject& object) {
    return Condition([object](const Level& level) {
        return std::ranges::none_of(object.rules,
                                    [&](const ObjectRule& rule) { return isOpen(rule, level); });
    });
}

Look copyOf(const SceneObject& object) {
    return {[object](Level& level) {
        const Clip copy = level.gameMc()[object.name];
        copy.setInput(Input::off);
        if (const std::string label = object.restingLabel(level, copy); copy.hasLabel(label))
            copy.gotoAndStop(label);
        object.showDeeds(level, copy);
    }};
}

} // namespace qm

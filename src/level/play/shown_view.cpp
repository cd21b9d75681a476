#include "level/play/shown_view.hpp"

#include "level/play/live_object.hpp"
#include "level/play/play.hpp"
#include "level/play/puzzle_run.hpp"

#include <algorithm>

namespace qm {
namespace {

bool awaitsItem(const SceneObject& object, int item, const Level& level) {
    return std::ranges::any_of(object.rules, [&](const ObjectRule& row) {
        const auto* drop = std::get_if<AwaitDrop>(&row.what);
        return drop && drop->fits(item) && !level.isDone(drop->step);
    });
}

} // namespace

ShownView::ShownView(Play& play, const View& shown)
    : view(shown), timers(play.context.stage), gated(play.context.stage, play.gate), play_(play) {
    for (const SceneObject& object : view.objects)
        objects_.push_back(std::make_unique<LiveObject>(play, object, gated));
    for (const View& linked : play.definition.views)
        play.gameMc().find(linked.label).setHandCursor(true);
}

ShownView::~ShownView() = default;

void ShownView::enter() {
    refreshing_ = true;
    pose();
    for (const Action& action : view.onEnter)
        if (!ended_)
            action(play_);
    refreshing_ = false;

    if (view.puzzle && !ended_) {
        puzzle_ = std::make_unique<PuzzleRun>(play_, *view.puzzle, gated);
        puzzle_->begin();
    }
    refresh();
}

void ShownView::refresh() {
    stale_ = true;
    if (refreshing_)
        return;
    refreshing_ = true;
    while (!ended_ && std::exchange(stale_, false)) {
        pose();
        for (const auto& object : objects_)
            if (!ended_ && play_.gate.isOpen())
                object->act();
    }
    refreshing_ = false;
}

void ShownView::pose() {
    for (const auto& object : objects_)
        object->pose();
    for (const Look& look : view.looks)
        look.apply(play_);
}

void ShownView::end() {
    ended_ = true;
    timers.cancelAll();
    gated.cancelAll();
    for (const auto& object : objects_)
        object->disarm();
    if (puzzle_)
        puzzle_->end();
}

Clip ShownView::dropTarget(int item) const {
    for (const auto& object : objects_)
        if (const AwaitDrop* drop = object->awaitedDrop(item))
            return object->part(drop->part);
    return {};
}

const AwaitDrop* ShownView::offerDrop(int item, const Rect& bounds) {
    for (const auto& object : objects_) {
        const AwaitDrop* drop = object->awaitedDrop(item);
        if (drop && object->part(drop->part).bounds().overlaps(bounds)) {
            object->perform(drop->step, drop->sound);
            return drop;
        }
    }
    answerEarlyDrop(item, bounds);
    return nullptr;
}

void ShownView::answerEarlyDrop(int item, const Rect& bounds) {
    for (const View& closeUp : play_.definition.views) {
        const Clip spot = play_.gameMc().find(closeUp.label);
        if (spot && spot.onScreen() && spot.input() != Input::off && spot.bounds().overlaps(bounds) &&
            &closeUp != &view && !closeUp.isScene() && !closeUp.isInner() &&
            std::ranges::any_of(closeUp.objects,
                                [&](const SceneObject& object) { return awaitsItem(object, item, play_); }))
            return play_.navigation.enterCloseUp(closeUp);
    }
    for (const auto& object : objects_) {
        const AwaitDrop* drop = object->laterDrop(item);
        if (!drop || !object->part(drop->part).bounds().overlaps(bounds))
            continue;
        std::string_view words = drop->early;
        if (words.empty())
            words = tapMessage(object->part(drop->part), view, play_);
        return play_.Mcfun(words.empty() ? notYet : words);
    }
}

} // namespace qm

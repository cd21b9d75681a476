#include "level/play/shown_view.hpp"

#include "level/play/live_object.hpp"
#include "level/play/play.hpp"
#include "level/play/puzzle_run.hpp"

namespace qm {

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
    return nullptr;
}

} // namespace qm

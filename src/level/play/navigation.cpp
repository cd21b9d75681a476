#include "level/play/navigation.hpp"

#include "level/play/play.hpp"
#include "level/saved_keys.hpp"
#include "level/screens/level_end.hpp"
#include "platform/display/stage.hpp"

namespace qm {
namespace {

/// The label of `gameZoom` that has the view's way back, and the name of that button.
struct BackButton {
    std::string_view label;
    std::string_view name;
};

BackButton backButtonOf(const View& view) {
    if (view.isInner())
        return {"inner", "closeBtn"};
    if (view.back.empty())
        return {"scene", {}};
    if (view.label == objectivesView)
        return {"page", "downbtn1"};
    return {"closeup", "downbtn"};
}

bool isWithin(Clip clip, const Clip& ancestor) {
    while (clip && clip != ancestor)
        clip = clip.parent();
    return static_cast<bool>(clip);
}

/// The child of `parent` that is or holds `clip`.
Clip childHolding(Clip clip, const Clip& parent) {
    while (clip && clip.parent() != parent)
        clip = clip.parent();
    return clip;
}

} // namespace

std::string_view tapMessage(const Clip& tapped, const View& view, const Level& level) {
    for (const TapMessage& rule : view.messages)
        if (isWithin(tapped, level.gameMc().find(rule.clip)) && rule.when(level))
            return rule.message;
    return {};
}

std::string_view resumeView(const LevelDefinition& level, const Record& record) {
    const View* saved = level.findView(record[levelKeys::labelname].asText());
    return saved && saved->isResumable() ? saved->label : firstScene;
}

Navigation::Navigation(Play& play)
    : play_(play), gameZoom_(play.context.add(play.screen["zoomUI"], "gameZoom")),
      fade_(play.context.add(play.screen["gamezoom"], "fadein")) {
    fade_.hide();
    play.gameMc().on(Pointer::click, [this](const PointerEvent& event) { zoomFun(event.target); });
}

void Navigation::goTo(std::string_view label) {
    const View* next = play_.definition.findView(label);
    if (!next)
        return play_.context.stage.fault("the level has no view " + std::string(label));
    if (play_.hasEnded() || (shown_ && next == &view()))
        return;

    if (shown_ && next->isInner() && !view().isInner())
        lastFrame_ = view().label;
    if (next->isResumable()) {
        play_.record().set(levelKeys::labelname, next->label);
        play_.record().set(levelKeys::saved, levelKeys::saved);
    }

    end();
    play_.GlowVisFalseFun();
    play_.gameMc().gotoAndStop(next->label);
    gameZoom_.gotoAndStop(backButtonOf(*next).label);
    shown_ = std::make_shared<ShownView>(play_, *next);
    play_.items.tidy();
    if (next->isScene())
        play_.topBar.showProgress();
    shown_->enter();
    prepareNeighbours();
}

void Navigation::refresh() {
    shown_->refresh();
    if (play_.gate.isOpen())
        prepareNeighbours();
}

void Navigation::end() {
    if (!shown_)
        return;
    shown_->end();
    play_.screen["overlays"].removeAdded();
    // It may be the view's own code that is leaving it.
    play_.context.stage.retire(shown_);
}

Clip Navigation::wayOut() const {
    if (!view().wayOut.empty())
        return play_.gameMc()[view().wayOut];
    const std::string_view button = backButtonOf(view()).name;
    return button.empty() ? Clip() : gameZoom_[button];
}

void Navigation::zoomFun(const Clip& tapped) {
    const std::string_view message = tapMessage(tapped, view(), play_);
    const Clip child = childHolding(tapped, play_.gameMc());
    const View* linked = play_.definition.findView(child.name());

    if (isWithin(tapped, gameZoom_))
        view().isInner() ? closeInnerView() : goBack();
    else if (linked)
        linked->isScene() ? enterScene(child) : enterCloseUp(*linked);

    if (!message.empty())
        play_.Mcfun(message);
}

void Navigation::goBack() {
    play_.playsound(clickSound);
    play_.marks.dropWaitingHint();
    if (view().label != objectivesView)
        play_.message.hide();
    goTo(view().back);
}

void Navigation::closeInnerView() {
    play_.playsound(clickSound);
    play_.marks.dropWaitingHint();
    play_.message.hide();
    play_.items.strip().hidePreview();
    goTo(lastFrame_);
    play_.hints.innerViewClosed();
}

void Navigation::enterScene(const Clip& button) {
    play_.playsound(clickSound);
    if (button.number() <= play_.definition.habits.scenesHidingMessage)
        play_.message.hide();
    goTo(button.name());
}

void Navigation::enterCloseUp(const View& closeUp) {
    play_.playsound("szoomin");
    play_.marks.dropWaitingHint();
    play_.message.hide();
    fade_.show();
    if (closeUp.spot != 0) {
        play_.context.help.recordVisit(play_.context.walkNO, closeUp.spot);
        play_.hints.closeUpOpened(closeUp.spot);
    }
    goTo(closeUp.label);
}

void Navigation::prepareNeighbours() const {
    const Clip gameMc = play_.gameMc();
    const LevelDefinition& level = play_.definition;
    const std::string_view back = view().isInner() ? lastFrame_ : view().back;
    if (!back.empty())
        gameMc.prepare(back);
    for (const std::string& button : gameZoom_.labels())
        gameZoom_.prepare(button);
    fade_.prepare(1);
    play_.context.prepare("skippanel");
    for (const View& other : level.views) {
        const bool isReachedFromHere = other.puzzle && other.puzzle->returnTo == view().label;
        if (isReachedFromHere || gameMc.find(other.label).onScreen())
            gameMc.prepare(other.label);
    }
    for (const int item : play_.items.inventory().items())
        if (const std::string_view inner = level.findItem(item)->innerView; !inner.empty())
            gameMc.prepare(inner);
    // What a press on a slot or on the hint button lays over any view.
    play_.items.strip().prepareDescriptions();
    play_.marks.prepareNotice();

    // A level's own code can lead anywhere, so the rest follows as far as the cache holds it.
    play_.context.prepare("StoryPage");
    for (const Story& story : {midtext, endtext})
        play_.context.prepare(story.name);
    for (const Story& story : level.stories)
        play_.context.prepare(story.name);
    prepareLevelEnd(play_.context);
    for (const View& other : level.views)
        gameMc.prepare(other.label);
}

} // namespace qm

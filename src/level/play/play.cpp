#include "level/play/play.hpp"

#include "level/play/story_pages.hpp"
#include "level/saved_keys.hpp"

namespace qm {

Play::Play(LevelContext& levelContext, Record record, std::function<void()> onComplete)
    : context(levelContext), definition(context.definition),
      screen(context.add(context.gameMc, "PlayScreen")), gate(context.gameMc, [this] { refresh(); }),
      message(context, screen), marks(*this), hints(*this), items(*this, record), topBar(*this),
      clock(context.objCommon, record, topBar.timeText()), navigation(*this), record_(std::move(record)),
      onComplete_(std::move(onComplete)) {
    if (definition.habits.releaseHidesMarks)
        gameMc().on(Pointer::release, [this] { marks.hide(); });
}

void Play::startgame() {
    // The end text was read, and the game ended before the level did.
    if (isDone({endtext.flag}))
        return complete();

    resume();
    updateCoins();
    topBar.showProgress();
    navigation.goTo(items.inventory().wasDamaged() ? firstScene : resumeView(definition, record_));
    if (definition.onPlayStart && !hasEnded())
        definition.onPlayStart(*this);
}

void Play::suspend() {
    clock.stop();
    items.letGo();
}

void Play::resume() {
    context.objCommon.pausevar = false;
    context.sounds.gamesound();
    clock.start();
}

void Play::end() {
    suspend();
    navigation.end();
    for (const Pointer kind : {Pointer::release, Pointer::cancel, Pointer::click})
        gameMc().off(kind);
    gameMc().setInput(Input::on);
    screen.remove();
}

void Play::updateCoins() {
    topBar.showCoins();
    screen.find("scont.skippanels.walk._txt").setText(context.help.totalCoins());
}

void Play::itemsChanged() {
    if (definition.habits.progressFollowsItems)
        topBar.showProgress();
    refresh();
}

int Play::operator[](Counter counter) const {
    const Value& value = record_[counter.key];
    return value.asInt(value.asBool());
}

void Play::advance(Step step) {
    if (isDone(step))
        return;
    record_.set(step.counter.key, step.value);
    refresh();
}

void Play::tell(const Story& story) {
    if (!isDone({story.flag}))
        openStory(*this, story);
}

void Play::refresh() {
    if (hasEnded())
        return;
    if (gate.isOpen())
        items.tidy();
    navigation.refresh();
}

} // namespace qm

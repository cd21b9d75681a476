#include "level/game_mc.hpp"

#include "level/play/play.hpp"
#include "level/saved_keys.hpp"
#include "level/screens/level_end.hpp"
#include "level/screens/start_screen.hpp"
#include "platform/display/stage.hpp"

namespace qm {

GameMc::GameMc(CommonCode& objCommon, const LevelDefinition& level, Package package, const Clip& root)
    : context_(objCommon, level, std::move(package), root) {}

void GameMc::fcall(Record bbj) {
    sharedobj_ = std::move(bbj);
    startHandler();
}

void GameMc::startHandler() {
    const bool canResume = sharedobj_.has(levelKeys::saved);
    if (!canResume)
        clean();

    showScreen("start");
    openStartScreen(context_, canResume, [this](StartChoice choice) {
        if (choice == StartChoice::afresh)
            clean();
        gameHandler();
    });
    context_.gameMc.prepare(resumeView(context_.definition, sharedobj_));
    context_.gameMc.prepare(firstScene);
    for (const std::string_view next : {"fGamePlayUI", "inv_mc", "HScrollbar", "starttext", "StoryPage"})
        context_.prepare(next);
}

void GameMc::gameHandler() {
    context_.gameMc.removeAdded();
    play_ = std::make_shared<Play>(context_, sharedobj_, [this] { congHandler(); });
    play_->startgame();
}

void GameMc::congHandler() {
    if (!inPlay())
        return;
    removel();
    showScreen("cong");
    const LevelResult result = openLevelEnd(context_, secondsPlayed(sharedobj_), [this] { startHandler(); });

    // In this order, so that a crash in between leaves the level either to resume or completed.
    context_.objCommon.rootAccess.shared_object(result);
    clean();
}

void GameMc::clean() {
    sharedobj_ = Record();
    context_.objCommon.rootAccess.storeData1(sharedobj_);
}

void GameMc::showScreen(std::string_view label) {
    context_.gameMc.removeAdded();
    context_.gameMc.gotoAndStop(label);
}

void GameMc::updateCoins() {
    if (play_)
        play_->updateCoins();
}

void GameMc::suspend() {
    context_.objCommon.pausevar = true;
    context_.sounds.soundoff();
    if (play_)
        play_->suspend();
}

void GameMc::resume() {
    if (play_)
        play_->resume();
}

void GameMc::removel() {
    context_.sounds.soundoff();
    if (!play_)
        return;
    play_->end();
    context_.stage.retire(std::move(play_));
}

} // namespace qm

#include "level/level_root.hpp"

#include "level/game_mc.hpp"

namespace qm {
namespace {

/// Levels are drawn as high as the stage, and scaled down to this for the shell to stretch them back.
constexpr double heightAsLoaded = 675;

} // namespace

LevelRoot::LevelRoot(CommonCode& objCommon, const LevelDefinition& level, Package package, const Clip& holder)
    : clip_(holder.add(objCommon.library.getClass("LevelRoot"), "MainRefMc")),
      gamecontainer_(std::make_unique<GameMc>(objCommon, level, std::move(package), clip_)) {
    clip_.setScale({1, heightAsLoaded / stageHeight});
}

LevelRoot::~LevelRoot() = default;

void LevelRoot::stretchBy(double pixels) {
    clip_.setScale({1, clip_.scale().y + pixels / stageHeight});
}

void LevelRoot::getAccess(Record bbj) {
    gamecontainer_->fcall(std::move(bbj));
}

std::string LevelRoot::label() const {
    return gamecontainer_->label();
}

bool LevelRoot::inPlay() const {
    return gamecontainer_->inPlay();
}

Record LevelRoot::record() const {
    return gamecontainer_->record();
}

void LevelRoot::updateCoins() {
    gamecontainer_->updateCoins();
}

void LevelRoot::suspend() {
    gamecontainer_->suspend();
}

void LevelRoot::resume() {
    gamecontainer_->resume();
}

void LevelRoot::removel() {
    gamecontainer_->removel();
    clip_.remove();
}

} // namespace qm

#include "shell/running_level.hpp"

#include "level/level_root.hpp"
#include "level/saved_keys.hpp"
#include "platform/display/stage.hpp"
#include "platform/record/encoding.hpp"

namespace qm {
namespace {

/// What a level's clip lacks of the stage's height.
constexpr double levelStretch = 45;

/// The record but for the clock, as it would be stored; nothing if it cannot be.
std::string stepsIn(const Record& record) try {
    Record steps;
    for (const auto& [key, value] : record.members())
        if (key != levelKeys::timeCount)
            steps.set(key, value);
    return encodeAmf3(steps);
} catch (const EncodingError&) {
    return {};
}

} // namespace

RunningLevel::RunningLevel(const ShellContext& shell, LevelShell& rootAccess, LevelHelp& help)
    : shell_(shell), commonObj_{shell.host.stage, shell.host.audio, shell.packages.library(), rootAccess,
                                help},
      turnWatch_(shell.host.stage.afterEachTurn([this] { storeNewSteps(); })) {}

std::optional<Record> RunningLevel::record() const {
    return loaded() ? std::optional(root_->record()) : std::nullopt;
}

bool RunningLevel::effectsOn() const {
    return loaded() ? commonObj_.effctsound : shell_.settings[key::effectsOn];
}

void RunningLevel::start(int number, const LevelDefinition& definition, Package package) {
    number_ = number;
    commonObj_.pausevar = false;
    commonObj_.effctsound = shell_.settings[key::effectsOn];
    commonObj_.bgsoundon = shell_.settings[key::musicOn];
    root_ = std::make_shared<LevelRoot>(commonObj_, definition, std::move(package), shell_.timeline["MC"]);
    root_->stretchBy(levelStretch);
    root_->getAccess(shell_.store.levelProgress(number));
    storedSteps_ = stepsIn(root_->record());
    if (onStarted)
        onStarted(number);
}

void RunningLevel::updateCoins() {
    if (loaded())
        root_->updateCoins();
}

void RunningLevel::suspend() {
    if (!loaded())
        return;
    commonObj_.pausevar = true;
    takeBackSwitches();
    root_->suspend();
    shell_.store.storeData1(root_->record());
}

void RunningLevel::resume() {
    if (loaded())
        root_->resume();
}

void RunningLevel::MainMenu() {
    if (!loaded())
        return;
    const Left left = root_->inPlay() ? Left::duringPlay : Left::outsidePlay;
    shell_.sounds.soundOff();
    root_->removel();
    takeBackSwitches();
    shell_.store.storeData1(root_->record());
    commonObj_.pausevar = true;
    shell_.host.stage.retire(std::exchange(root_, nullptr));
    if (onLeft)
        onLeft(left);

    shell_.sounds.mainplaysound();
    shell_.timeline.goTo(Screen::gameselection);
}

void RunningLevel::storeNewSteps() {
    if (!loaded())
        return;
    std::string steps = stepsIn(root_->record());
    if (steps == storedSteps_)
        return;
    storedSteps_ = std::move(steps);
    shell_.store.storeData1(root_->record());
}

void RunningLevel::takeBackSwitches() {
    shell_.settings.set(key::effectsOn, commonObj_.effctsound);
    shell_.settings.set(key::musicOn, commonObj_.bgsoundon);
}

} // namespace qm

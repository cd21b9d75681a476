#include "shell/game_shell.hpp"

#include "shell/completion.hpp"

namespace qm {

GameShell::GameShell(Host& host) : host_(host) {
    level_.onStarted = [this](int level) { analytics_.logLevelStartEvent(level); };
    level_.onLeft = [this](RunningLevel::Left left) { levelLeft(left); };
    startUp_.begin();
}

void GameShell::deactivate() {
    advertising_.provider().setInBackground(true);
    lifecycle_.deActivate();
}

void GameShell::backKey() {
    if (advertising_.provider().dismiss() || online_.closeWindow() || timeline_.screen() < Screen::Title)
        return;
    confirm_.hide();
    exitPanel_.toggle();
}

void GameShell::notSaved(const std::string& name) {
    if (store_.keeps(name))
        saveWarning_.show();
}

void GameShell::shared_object(const LevelResult& result) {
    SettingsRecord& settings = store_.settings;
    recordCompletion(settings, result.level, result.starCount, lastLevelOffered(host_.options));
    if (result.starCount != 0)
        sounds_.Playsound1("congsound");

    const Clip foodtxt = result.mcGameCong["foodtxt"];
    foodtxt.setText(settings[key::food]);
    result.mcGameCong["txtCoins"].setText(settings[key::totalCoins]);
    economy_.AchievementFun1(result.level, foodtxt);
    settings.MainStorage();
    outreach_.levelCompleted(result);
    online_.submitScore();
    CheckNetBeforeSave();
}

bool GameShell::hasNextLevel(int level) const {
    return level < lastLevelOffered(host_.options);
}

void GameShell::gotoNextLevel() {
    const int next = level_.number() + 1;
    level_.MainMenu();
    levelPage_.GameLoadfun(next);
}

void GameShell::confirmWalkthrough(std::function<void()> yes) {
    confirm_.ConfirmFun(ConfirmPopup::Question::walkthrough, std::move(yes));
}

void GameShell::levelLeft(RunningLevel::Left left) {
    economy_.levelLeft();
    if (left == RunningLevel::Left::duringPlay)
        CheckNetBeforeSave();
}

} // namespace qm

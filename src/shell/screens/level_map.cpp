#include "shell/screens/level_map.hpp"

#include "shell/screens/level_page.hpp"

namespace qm {
namespace {

constexpr int levelCount = 50;
constexpr int pageCount = 4;
constexpr int builtFrame = 3;
constexpr int markerOff = 1;
constexpr int markerOn = 2;
constexpr Duration deafTime = 500ms;
constexpr Duration turnTime = 1200ms;

} // namespace

LevelMap::LevelMap(const ShellContext& shell, LevelPage& levelPage)
    : shell_(shell), levelPage_(levelPage), timers_(shell.host.stage) {}

void LevelMap::enter() {
    timers_.cancelAll();
    startFin_ = false;
    timers_.after(deafTime, [this] { startFin_ = true; });

    playIntroOnce();
    shell_.settings.insert(key::unlockedLevels, 1);
    build();
    showProgress();
    shell_.settings.MainStorage();
    shell_.timeline.prepare(Screen::gamePage);
}

void LevelMap::playIntroOnce() {
    const Clip intro = shell_.timeline["intro"];
    const Clip skipbtn = shell_.timeline["skipbtn"];
    const auto skipintro = [intro, skipbtn] {
        intro.gotoAndStop(1);
        intro.hide();
        skipbtn.hide();
    };
    if (shell_.settings[key::mapIntroShown])
        return skipintro();

    shell_.settings.set(key::mapIntroShown, true);
    intro.show();
    skipbtn.show();
    skipbtn.on(Pointer::press, skipintro);
    intro.onFrame(intro.frameCount(), skipintro);
    intro.gotoAndPlay(2);
}

void LevelMap::build() {
    map_ = shell_.timeline["TGame1"];
    map_.gotoAndStop(builtFrame);
    map_["cointxt"].setText(shell_.settings[key::totalCoins]);
    shell_.onTap(map_["Homebtn"], [this] { shell_.timeline.goTo(Screen::Title); });

    const Clip panel = shell_.packages.build("levels_panel_mc", map_["levelmc"], "gallery_items2");
    lockedMessage_ = panel["levelpanel.popup"];
    lockedMessage_.hide();
    lockedMessage_["close_btn"].on(Pointer::click, [this] { lockedMessage_.hide(); });

    strip_ = panel["levelpanel.lpan"];
    strip_.setPosition(stripPosition());
    for (const char* arrow : {"nxt", "nxt1", "nxt2"})
        strip_[arrow].on(Pointer::click, [this] { turnPage(+1); });
    for (const char* arrow : {"pre", "pre1", "pre2"})
        strip_[arrow].on(Pointer::click, [this] { turnPage(-1); });
    for (int level = 1; level <= levelCount; ++level)
        wireLevel(level);
}

void LevelMap::wireLevel(int level) {
    const Clip button = strip_.child("a", level);
    button.setHandCursor(true);
    button.on(Pointer::click, [this, level] { choose(level); });
    strip_.child("way", level).on(Pointer::click, [this] { lockedMessage_.show(); });
}

void LevelMap::showProgress() {
    const SettingsRecord& settings = shell_.settings;
    const int marked = markedLevel();
    // A save from a game that offered more levels may have unlocked one that is not there now.
    const int last = lastLevelOffered(shell_.host.options);
    for (int level = 1; level <= levelCount; ++level) {
        const bool unlocked = level <= last && settings.contains(key::unlockedLevels, level);
        const Clip button = strip_.child("a", level);
        button.gotoAndStop(unlocked ? settings.at(key::latestStars, level) : 1);
        button["f"].gotoAndStop(level == marked ? markerOn : markerOff);
        // Wherever the button sticks out from under its cover, it must not start a locked level.
        button.setInput(unlocked ? Input::selfOnly : Input::off);
        strip_.child("way", level).setVisible(!unlocked);
    }
}

int LevelMap::markedLevel() const {
    const int chosen = shell_.settings[key::currentLevel];
    if (chosen == 0)
        return 1;
    return chosen == shell_.settings[key::lastLoadedLevel] ? chosen : 0;
}

void LevelMap::choose(int level) {
    if (startFin_)
        levelPage_.GameLoadfun(level);
}

void LevelMap::turnPage(int step) {
    const int page = shell_.settings[key::mapPage] + step;
    if (lockedMessage_.visible() || page < 1 || page > pageCount)
        return;
    shell_.sounds.Playsound1("arrow_scroll");
    shell_.settings.set(key::mapPage, page);
    map_.setInput(Input::off);

    Motion slide;
    slide.position = stripPosition();
    timers_.tween(strip_, turnTime, slide, [this] {
        map_.setInput(Input::on);
        showProgress();
        shell_.settings.MainStorage();
    });
}

Point LevelMap::stripPosition() const {
    return {-stageWidth * (shell_.settings[key::mapPage] - 1), strip_.position().y};
}

} // namespace qm

#include "shell/game_shell.hpp"

namespace qm {

// Each step is a call on the component whose state it changes, and they run in the order written. A step
// may go to another screen itself (the timed ones do so later, from a timer); the steps of that screen
// then run before the rest of these.
void GameShell::enter(Screen screen) {
    switch (screen) {
    case Screen::none: break;

    // Start-up, from the maker's logo to the title: one step a frame.
    case Screen::logo: startUp_.showLogo(); break;
    case Screen::declaration:
        startUp_.readSettings();
        startUp_.timeStep(screen);
        outreach_.start();
        break;
    case Screen::adverts:
        advertising_.adverts().a_startFun();
        startUp_.timeStep(screen);
        outreach_.promoteAtStartUp();
        break;
    case Screen::ganalytics:
        connection_.watch();
        startUp_.timeStep(screen);
        online_.start();
        outreach_.showNotice();
        break;
    case Screen::admob:
        startUp_.timeStep(screen);
        outreach_.loadOffers();
        break;
    case Screen::promote:
        advertising_.adverts().PreloadRewardVideo();
        startUp_.countLaunch();
        startUp_.timeStep(screen);
        break;
    case Screen::coremob: startUp_.timeStep(screen); break;
    case Screen::preloader:
        startUp_.loadPackages();
        outreach_.decideReward();
        break;

    // The screens. Each builds its panel anew, and the services then add their buttons to it.
    case Screen::Title:
        title_.enter();
        online_.enterTitle();
        outreach_.enterTitle();
        break;
    case Screen::gameselection: // every way out of the level page leads here
        advertising_.adverts().HideBanner();
        map_.enter();
        outreach_.decideReward();
        break;
    case Screen::gamePage:
        advertising_.enterLevelPage();
        levelPage_.enter();
        break;
    case Screen::settingpanel:
        settingsScreen_.enter();
        online_.enterSettings();
        break;
    case Screen::LangBg: languageScreen_.enter(); break;
    }
}

} // namespace qm

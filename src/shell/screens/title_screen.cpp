#include "shell/screens/title_screen.hpp"

#include "economy/economy.hpp"
#include "platform/options.hpp"
#include "shell/popups/confirm_popup.hpp"

namespace qm {

void showVersion(const ShellContext& shell) {
    shell.timeline["versiontxt.VerTxt"].setText("v" + shell.host.options.version + std::string(buildMarker));
}

TitleScreen::TitleScreen(const ShellContext& shell, Economy& economy, ConfirmPopup& confirm)
    : shell_(shell), economy_(economy), confirm_(confirm) {}

void TitleScreen::coverVersion(bool covered) const {
    if (shell_.timeline.screen() == Screen::Title)
        shell_.timeline["versiontxt"].setVisible(!covered);
}

void TitleScreen::enter() {
    showVersion(shell_);
    noteFirstArrival();
    economy_.buildPanels(shell_.timeline.root());
    economy_.InitDailyBonus(shell_.timeline.root());
    confirm_.build();
    Titlepanel_ = shell_.packages.build("title_panel_mc", shell_.timeline["titlemc"], "Titlepanel");
    wireButtons();
    shell_.prepare(Screen::gameselection, "levels_panel_mc");
    shell_.prepare(Screen::settingpanel, "settingPanels_mc");
}

void TitleScreen::noteFirstArrival() {
    SettingsRecord& settings = shell_.settings;
    if (settings[key::titleReached])
        return;
    settings.set(key::titleReached, true);
    settings.set(key::validityMark, settings[key::totalCoins]);
    settings.MainStorage();
}

void TitleScreen::wireButtons() {
    Titlepanel_["start_mc"].on(Pointer::click, [this] {
        shell_.sounds.Playsound1("clicknew2");
        shell_.timeline.goTo(Screen::gameselection);
    });
    shell_.onTap(Titlepanel_["setting_mc"], [this] { shell_.timeline.goTo(Screen::settingpanel); });
    shell_.onTap(Titlepanel_["earnbtn"], [this] { economy_.earnCoins(); });
    shell_.onTap(Titlepanel_["credit"], [this] { showCredits(); });
}

void TitleScreen::showCredits() const {
    const Clip page = shell_.packages.build("creditsPage", shell_.timeline["creditsmc"], "creditsPage");
    coverVersion(true);
    shell_.onTap(page["close_btn"], [this, page] {
        page.remove();
        coverVersion(false);
    });
}

} // namespace qm

#include "shell/screens/settings_screen.hpp"

#include "shell/outside_links.hpp"

namespace qm {
namespace {

constexpr std::pair<const char*, Contact> contactButtons[] = {
    {"mailxol", Contact::EmailXol1},  {"fbxol", Contact::FbXol1},           {"instaxol", Contact::InstaXol1},
    {"tweetxol", Contact::TweetXol1}, {"watsappxol", Contact::WatsappXol1},
};

} // namespace

SettingsScreen::SettingsScreen(const ShellContext& shell, const OutsideLinks& links)
    : shell_(shell), links_(links), privacy_(shell, links) {}

void SettingsScreen::enter() {
    settingPanels_ = shell_.packages.build("settingPanels_mc", shell_.timeline["SMmc1"], "settingPanels");
    shell_.onTap(settingPanels_["close_btn"], [this] { shell_.timeline.goTo(Screen::Title); });
    shell_.onTap(settingPanels_["LangBtn"], [this] { shell_.timeline.goTo(Screen::LangBg); });
    settingPanels_["pribtn"].on(Pointer::click, [this] { privacy_.ShowPrivacyPop(); });
    wireLinks();

    wireSwitch(settingPanels_["btnMute"], key::effectsOn);
    wireSwitch(settingPanels_["bgsnd_btn"], key::musicOn);
    settingPanels_["bgsnd_btn"].on(Pointer::click, [this] { followMusicSwitch(); });
    shell_.settings.MainStorage();
    shell_.prepare(Screen::LangBg, "languagepanel_mc1");
}

void SettingsScreen::wireLinks() {
    shell_.onTap(settingPanels_["rate_mc"], [this] { links_.rateusFun(); });
    for (const auto& [button, way] : contactButtons)
        settingPanels_[button].on(Pointer::click, [this, way = way] { links_.contact(way); });
}

void SettingsScreen::wireSwitch(const Clip& control, const key::Flag& setting) {
    const auto turn = [this, control, setting](bool on) {
        control.gotoAndStop(on ? "on" : "off");
        shell_.settings.set(setting, on);
    };
    turn(shell_.settings[setting]);
    control.on(Pointer::click, [this, control, turn] {
        turn(control.label() == "off");
        shell_.settings.MainStorage();
    });
}

void SettingsScreen::followMusicSwitch() {
    if (shell_.settings[key::musicOn])
        shell_.sounds.mainplaysound();
    else
        shell_.sounds.soundOff();
}

} // namespace qm

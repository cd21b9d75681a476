#include "shell/screens/language_screen.hpp"

#include "platform/display/stage.hpp"

namespace qm {
namespace {

constexpr int plainFrame = 1;
constexpr int selectedFrame = 2;

} // namespace

void applySavedLanguage(const ShellContext& shell) {
    if (const Language* language = findLanguage(shell.settings[key::Language]))
        shell.host.stage.setLanguage(*language);
}

LanguageScreen::LanguageScreen(const ShellContext& shell) : shell_(shell) {}

void LanguageScreen::enter() {
    LanguagePanel_ = shell_.packages.build("languagepanel_mc1", shell_.timeline["Langmc1"], "LanguagePanel");
    for (const Language& language : languages) {
        const Clip button = LanguagePanel_.child("l", languageNumber(language));
        button["txt"].setText(std::string(language.ownName));
        button.on(Pointer::click, [this, &language] { select(language); });
    }
    markSelected();
    LanguagePanel_["close_btn"].on(Pointer::press, [this] { close(); });
}

void LanguageScreen::select(const Language& language) {
    shell_.settings.set(key::Language, language.key);
    shell_.settings.set(key::languageNumber, std::to_string(languageNumber(language)));
    shell_.settings.MainStorage();
    applySavedLanguage(shell_);
    markSelected();
}

void LanguageScreen::markSelected() const {
    const std::string selected = shell_.settings[key::Language];
    for (const Language& language : languages)
        LanguagePanel_.child("l", languageNumber(language))
            .gotoAndStop(language.key == selected ? selectedFrame : plainFrame);
}

void LanguageScreen::close() {
    shell_.sounds.btnSoundFun();
    if (shell_.settings[key::languageScreenClosed])
        return shell_.timeline.goTo(Screen::settingpanel);
    shell_.settings.set(key::languageScreenClosed, true);
    shell_.settings.MainStorage();
    shell_.timeline.goTo(Screen::Title);
}

} // namespace qm

#pragma once

#include "shell/popups/privacy_popup.hpp"

namespace qm {

/// The sound switches, and the ways to the language chooser, the privacy pages and the maker.
class SettingsScreen {
public:
    SettingsScreen(const ShellContext& shell, const OutsideLinks& links);

    /// Entry step: builds the screen anew.
    void enter();

    /// The panel of the current visit, for the services that have a button on it.
    const Clip& panel() const { return settingPanels_; }

private:
    void wireLinks();
    void wireSwitch(const Clip& control, const key::Flag& setting);
    void followMusicSwitch();

    const ShellContext& shell_;
    const OutsideLinks& links_;
    PrivacyPopup privacy_;
    Clip settingPanels_;
};

} // namespace qm

#pragma once

#include "shell/shell_context.hpp"

namespace qm {

class ConfirmPopup;
class Economy;

/// The hub of the menus. Each entry also builds anew the panels that levels and other screens share.
class TitleScreen {
public:
    TitleScreen(const ShellContext& shell, Economy& economy, ConfirmPopup& confirm);

    /// Entry step: builds the screen anew.
    void enter();

    /// The panel of the current visit, for the services that have a button on it.
    const Clip& panel() const { return Titlepanel_; }
    /// Makes the version label give way to a page that is open over the title. Nothing on other screens.
    void coverVersion(bool covered) const;

private:
    void noteFirstArrival();
    void wireButtons();
    void showCredits() const;

    const ShellContext& shell_;
    Economy& economy_;
    ConfirmPopup& confirm_;
    Clip Titlepanel_;
};

/// Fills in the version label, which the start-up steps and the title share.
void showVersion(const ShellContext& shell);

} // namespace qm

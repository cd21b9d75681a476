#pragma once

#include "shell/connection.hpp"
#include "store/online/account.hpp"
#include "store/online/local/local_games.hpp"

namespace qm {

class SettingsScreen;
class TitleScreen;

/// Starts sign-in, the leaderboard and the cloud save on their local providers, and wires their buttons.
/// On a host without services nothing here does anything.
class OnlineServices final : private OnlineSurroundings {
public:
    OnlineServices(const ShellContext& shell, const Connection& connection, const TitleScreen& title,
                   const SettingsScreen& settingsScreen);

    // Entry steps. Without the games service the buttons could do nothing, so they are taken away.
    /// Makes the services, on a host that has them.
    void start();
    /// The leaderboard's button, on the title's panel of this visit.
    void enterTitle();
    /// The account's buttons, on the settings' panel of this visit.
    void enterSettings();

    void submitScore();
    void CheckNetBeforeSave();
    /// Closes the sign-in screen or the leaderboard. False if neither was open.
    bool closeWindow();

private:
    void wireSettings();

    void btnSoundFun() override { shell_.sounds.btnSoundFun(); }
    bool isNetworkFailed() const override { return connection_.isNetworkFailed(); }
    bool onLevelPage() const override { return shell_.timeline.screen() == Screen::gamePage; }
    std::string coverImg() override;
    void accountChanged() override;
    void settingsRestored() override;

    const ShellContext& shell_;
    const Connection& connection_;
    const TitleScreen& title_;
    const SettingsScreen& settingsScreen_;
    std::string cover_;
    // Made together, at the fourth start-up step.
    std::optional<LocalSignIn> signIn_;
    std::optional<LocalGames> games_;
    std::optional<Account> account_;
};

} // namespace qm

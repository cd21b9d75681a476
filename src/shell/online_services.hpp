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

    void submitScore();
    void CheckNetBeforeSave();
    /// Closes the sign-in screen or the leaderboard. False if neither was open.
    bool closeWindow();

private:
    void start();
    void wireSettings();

    void btnSoundFun() override { shell_.sounds.btnSoundFun(); }
    bool isNetworkFailed() const override { return connection_.isNetworkFailed(); }
    bool onLevelPage() const override { return shell_.timeline.screen() == Screen::gamePage; }
    std::string coverImg() override;
    void accountChanged() override;
    void settingsRestored() override;

    const ShellContext& shell_;
    const Connection& connection_;
    const SettingsScreen& settingsScreen_;
    std::string cover_;
    // Made together, at the fourth start-up step.
    std::optional<LocalSignIn> signIn_;
    std::optional<LocalGames> games_;
    std::optional<Account> account_;
};

} // namespace qm

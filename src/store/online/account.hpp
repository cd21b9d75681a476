#pragma once

#include "store/online/cloud_sync.hpp"

namespace qm {

/// Signing in and out, and what an account brings: the leaderboard and the cloud save.
class Account {
public:
    explicit Account(const OnlineContext& context);

    /// At start-up: signs in by itself, except in the very first launch.
    void initGoogleGames();
    bool signedIn() const { return context_.signIn.signedIn(); }
    /// Opens the service's sign-in screen.
    void signIn();
    /// Signs out, and then in again as whoever the player picks.
    void switchAccount();

    /// Enters the number of completed levels in the leaderboard, if an account is signed in.
    void submitScore();
    void showLeaderBoard();

    /// The automatic cloud save.
    void CheckNetBeforeSave() { cloud_.CheckNetBeforeSave(); }
    /// Lets the player choose between the cloud's progress and the device's.
    void CheckSnapShots();

private:
    void onSignedIn();
    void onSignedOut();
    /// Connects to the games service.
    void initGames();
    void onConnectSuccess();

    OnlineContext context_;
    Clip loginpopup_;
    Notice notice_;
    CloudSync cloud_;
    Timers timers_;
};

} // namespace qm

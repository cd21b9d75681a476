#include "store/online/account.hpp"

#include "platform/options.hpp"

namespace qm {
namespace {

constexpr Duration pauseBeforeNextAccount = 250ms;

Outcome onSuccess(std::function<void()> action) {
    return [action = std::move(action)](bool succeeded) {
        if (succeeded)
            action();
    };
}

} // namespace

Account::Account(const OnlineContext& context)
    : context_(context), loginpopup_(context.root["loginpopup"]),
      notice_(context.host.stage, context.root["RS_POP"]), cloud_(context_, notice_),
      timers_(context.host.stage) {
    loginpopup_["loginBtn"].on(Pointer::click, [this] { signIn(); });
    loginpopup_["closeBtn"].on(Pointer::click, [this] { loginpopup_.hide(); });
}

void Account::initGoogleGames() {
    if (context_.settings[key::launchCount] == 1)
        return;
    if (signedIn())
        return initGames();
    context_.signIn.silentSignIn([this](bool succeeded) { succeeded ? onSignedIn() : signIn(); });
}

void Account::signIn() {
    context_.signIn.signIn(onSuccess([this] {
        onSignedIn();
        submitScore();
    }));
}

void Account::switchAccount() {
    if (!signedIn())
        return loginpopup_.show();
    context_.signIn.signOut(onSuccess([this] { onSignedOut(); }));
}

void Account::submitScore() {
    if (!signedIn())
        return;
    const int score = context_.settings[key::leaderboardScore];
    context_.games.submitScore(context_.host.options.leaderboardId, score,
                               "ScoreMetadata_" + std::to_string(score));
}

void Account::showLeaderBoard() {
    if (!signedIn())
        return loginpopup_.show();
    context_.games.showLeaderboard(context_.host.options.leaderboardId);
}

void Account::CheckSnapShots() {
    if (context_.game.isNetworkFailed())
        cloud_.showError();
    else if (!signedIn())
        loginpopup_.show();
    else if (!context_.games.connected())
        signIn();
    else
        cloud_.checkForPlayer();
}

void Account::onSignedIn() {
    initGames();
    notice_.show(Notice::signedIn);
    context_.game.accountChanged();
    loginpopup_.hide();
}

void Account::onSignedOut() {
    context_.games.disconnect();
    notice_.show(Notice::signedOut);
    timers_.after(pauseBeforeNextAccount, [this] { signIn(); });
    context_.game.accountChanged();
}

void Account::initGames() {
    context_.games.connect(onSuccess([this] { onConnectSuccess(); }));
}

void Account::onConnectSuccess() {
    if (context_.settings[key::cloudConnected])
        return;
    // Saved first, so that a check that fails is not repeated.
    context_.settings.set(key::cloudConnected, true);
    context_.settings.MainStorage();
    cloud_.checkFirstConnection();
}

} // namespace qm

#include "shell/online_services.hpp"

#include "platform/display/renderer.hpp"
#include "platform/display/stage.hpp"
#include "platform/options.hpp"
#include "shell/screens/language_screen.hpp"
#include "shell/screens/settings_screen.hpp"
#include "shell/screens/title_screen.hpp"

namespace qm {
namespace {

constexpr int coverWidth = 320;
constexpr int coverHeight = 180;

/// Half the distance between two buttons of the title's row.
constexpr double halfStep = 73;
/// Between two rows of the settings.
constexpr double rowStep = 88;

void shift(const Clip& clip, double x, double y) {
    clip.setPosition({clip.position().x + x, clip.position().y + y});
}

/// The row closes up over the gap, on both sides.
void hideLeaderboard(const Clip& title) {
    for (const char* name : {"Leadbtn", "btxt4"})
        title[name].hide();
    for (const char* name : {"setting_mc", "btxt2", "earnbtn", "btxt3"})
        shift(title[name], halfStep, 0);
    for (const char* name : {"moreGames", "btxt5", "credit", "btxt6"})
        shift(title[name], -halfStep, 0);
}

/// The row below moves up into the empty one.
void hideAccount(const Clip& settings) {
    for (const char* name : {"gplayLogin", "ctxt7", "switchAcc", "switchAcc1", "ctxt7a", "LoadcloudSave"})
        settings[name].hide();
    for (const char* name : {"pribtn", "rate_mc"})
        shift(settings[name], 0, -rowStep);
}

} // namespace

OnlineServices::OnlineServices(const ShellContext& shell, const Connection& connection,
                               const TitleScreen& title, const SettingsScreen& settingsScreen)
    : shell_(shell), connection_(connection), title_(title), settingsScreen_(settingsScreen) {}

void OnlineServices::start() {
    if (!shell_.host.options.services)
        return;
    const Clip& root = shell_.timeline.root();
    signIn_.emplace(shell_.host, root["signInScreen"]);
    games_.emplace(shell_.host, *signIn_, root["leaderboard"]);
    account_.emplace(OnlineContext{shell_.host, shell_.settings, *signIn_, *games_, *this, root});
    account_->initGoogleGames();
}

void OnlineServices::enterTitle() {
    if (!shell_.host.options.services)
        return hideLeaderboard(title_.panel());
    title_.panel()["Leadbtn"].on(Pointer::click, [this] { account_->showLeaderBoard(); });
}

void OnlineServices::enterSettings() {
    if (!shell_.host.options.services)
        return hideAccount(settingsScreen_.panel());
    wireSettings();
}

void OnlineServices::submitScore() {
    if (account_)
        account_->submitScore();
}

void OnlineServices::CheckNetBeforeSave() {
    if (account_)
        account_->CheckNetBeforeSave();
}

bool OnlineServices::closeWindow() {
    return account_ && (signIn_->cancel() || games_->closeWindow());
}

void OnlineServices::wireSettings() {
    const Clip& panel = settingsScreen_.panel();
    panel["gplayLogin"].on(Pointer::click, [this] { account_->signIn(); });
    panel["switchAcc1"].on(Pointer::click, [this] { account_->switchAccount(); });
    panel["LoadcloudSave"].on(Pointer::click, [this] { account_->CheckSnapShots(); });
    accountChanged();
}

std::string OnlineServices::coverImg() {
    if (cover_.empty()) {
        Stage easel;
        easel.root().add(shell_.packages.getClass("MyBitmap"));
        Renderer renderer(coverWidth, coverHeight);
        renderer.paint(easel);
        cover_ = renderer.png();
    }
    return cover_;
}

void OnlineServices::accountChanged() {
    const Clip& panel = settingsScreen_.panel(); // gone unless that screen is shown
    for (const char* name : {"switchAcc", "switchAcc1", "ctxt7a"})
        panel[name].setVisible(account_->signedIn());
    for (const char* name : {"gplayLogin", "ctxt7"})
        panel[name].setVisible(!account_->signedIn());
}

void OnlineServices::settingsRestored() {
    applySavedLanguage(shell_);
}

} // namespace qm

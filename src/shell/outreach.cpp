#include "shell/outreach.hpp"

#include "level/common_code.hpp"
#include "services/analytics/analytics.hpp"
#include "services/outreach/rating_prompt.hpp"
#include "services/outreach/release_notice.hpp"
#include "shell/popups/confirm_popup.hpp"
#include "shell/screens/title_screen.hpp"

namespace qm {
namespace {

constexpr int firstPromotedLaunch = 5;

} // namespace

Outreach::Outreach(const ShellContext& shell, Analytics& analytics, ConfirmPopup& confirm,
                   const TitleScreen& title)
    : shell_(shell), analytics_(analytics), confirm_(confirm),
      title_(title), context_{shell.host, shell.settings, [&shell] { shell.sounds.btnSoundFun(); }} {}

void Outreach::levelCompleted(const LevelResult& result) {
    xmlfun(context_, *promotion_, result.mcGameCong, [this](std::function<void()> yes) {
        confirm_.ConfirmFun(ConfirmPopup::Question::promotion, std::move(yes));
    });
    RateStrategy(context_, shell_.timeline["RatePanel"], result.level);
    analytics_.logLevelEndEvent(result.level);
}

void Outreach::prepareLevelEnd(int level) const {
    if (isRatingDue(level, shell_.settings[key::ratingChosen]))
        shell_.timeline["RatePanel"].prepare(1);
}

void Outreach::start() {
    promotion_.emplace(context_);
    update_.emplace(context_, shell_.timeline.root());
    const Options& options = shell_.host.options;
    if (options.services)
        analytics_.MainAnalytics();
    analytics_.onInvoke(options.launchArguments);
}

void Outreach::promoteAtStartUp() {
    if (shell_.settings[key::launchCount] >= firstPromotedLaunch)
        promotion_->PromoteGame();
}

void Outreach::showNotice() {
    showNoticeAtStartUp(context_, *promotion_, shell_.timeline.root());
}

void Outreach::loadOffers() {
    if (shell_.settings[key::titleReached])
        update_->LoadExternalOffers();
}

void Outreach::decideReward() {
    update_->decideReward();
}

void Outreach::enterTitle() {
    shell_.onTap(title_.panel()["moreGames"], [this] { carousel_.onclickmoreGames(confirm_.clip()); });
}

} // namespace qm

#include "economy/economy.hpp"

#include "economy/daily_gift.hpp"
#include "economy/food_step.hpp"
#include "economy/help_desk.hpp"
#include "economy/panel_tools.hpp"
#include "economy/shop.hpp"

namespace qm {

struct Economy::Components {
    Components(Stage& stage, const System& system, SettingsRecord& settings,
               EconomySurroundings& surroundings)
        : game(surroundings), ledger(settings), videos(settings, game),
          shop(ledger, videos, game, [this] { balancesChanged(); }), help(ledger, shop, videos, game),
          food(ledger, shop, game), gift(stage, system, settings, ledger, videos, game) {}

    void balancesChanged() {
        shop.refresh();
        help.serveWaitingHint();
        food.refresh();
        game.updateCoins();
    }

    EconomySurroundings& game;
    Ledger ledger;
    VideoOffers videos;
    Shop shop;
    HelpDesk help;
    FoodStep food;
    DailyGift gift;
    Clip MissionGet;
};

Economy::Economy(Stage& stage, const System& system, SettingsRecord& settings, EconomySurroundings& game)
    : own_(std::make_unique<Components>(stage, system, settings, game)) {}

Economy::~Economy() = default;

Ledger& Economy::ledger() const {
    return own_->ledger;
}

void Economy::buildPanels(const Clip& shell) {
    own_->MissionGet = buildPanel(own_->game, shell["misMc"], "Mission_mc", "MissionGet");
    own_->shop.build(shell["earnmc1"]);
    own_->help.build(shell);
}

void Economy::InitDailyBonus(const Clip& shell) {
    own_->gift.InitDailyBonus(shell);
}

void Economy::earnCoins() {
    own_->shop.openForCoins({.staysOpenAfterFood = true});
}

/// The food is paid before the popup shows, so that quitting at the popup cannot lose it.
void Economy::AchievementFun1(int level, const Clip& foodtxt) {
    const int food = ledger().earnMissionFood(level);
    if (food == 0)
        return;
    const Clip popup = own_->MissionGet;
    popUp(popup);
    popup["txt"].setText(food);
    onTap(own_->game, popup["ok_btn"], [this, popup, foodtxt] {
        popup.hide();
        foodtxt.setText(ledger().food());
    });
}

void Economy::levelLeft() {
    own_->help.close();
    own_->shop.close();
    own_->MissionGet.hide();
}

void Economy::doWatchVideoAction() {
    if (!own_->videos.payReward())
        return;
    own_->balancesChanged();
    own_->game.CheckNetBeforeSave();
}

void Economy::stopBusyIndicators() {
    own_->videos.stopBusyIndicator();
}

void Economy::foodfunction(int level, const StartScreen& screen) {
    own_->food.begin(level, screen.TitleBG, screen.btnPlay);
}

void Economy::deductHintPuzzleCoins(HelpCallback callback, int level, int id, int kind) {
    own_->help.sellHint(std::move(callback), level, id, kind);
}

void Economy::reduceHint(const HelpCallback& callback, int level) {
    ledger().recordHintUse(level);
    callback(true);
}

void Economy::deductSkipPuzzleCoins(int level, int puzzle, const HelpCallback& callback) {
    own_->help.sellPuzzleSkip(level, puzzle, callback);
}

void Economy::reduceSkip(int level, int puzzle, const HelpCallback& callback) {
    ledger().recordSkipReplay(level, puzzle);
    callback(true);
}

void Economy::skippuzzlefun(int level, int puzzle, const HelpCallback& callback) {
    deductSkipPuzzleCoins(level, puzzle, callback);
}

void Economy::deductSkiplevelkeys(HelpCallback callback) {
    own_->help.sellLevelSkip(std::move(callback));
}

void Economy::walkthroughFun(int level) {
    own_->game.confirmWalkthrough([this, level] { own_->help.WalkthorughAction(level); });
}

void Economy::store_reset() {
    own_->shop.openForCoins({});
}

void Economy::Energy_Countde1(int level) {
    if (ledger().spendEnergy(level))
        own_->game.updateCoins();
}

} // namespace qm

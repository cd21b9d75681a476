#pragma once

#include "economy/ledger.hpp"
#include "economy/prices.hpp"
#include "economy/surroundings.hpp"
#include "platform/display/clip.hpp"

#include <functional>
#include <memory>

namespace qm {

class SettingsRecord;
class Stage;
class System;

/// Called with true when help is granted. Only the level skip ever answers false.
using HelpCallback = std::function<void(bool)>;

/// The clips of a level's start screen on which its food is paid.
struct StartScreen {
    Clip TitleBG; ///< the title art, with the balances, the food button and the food bar
    Clip btnPlay;
};

/// Coins, food, paid help, the shop and the daily gift, as the shell and the levels see them.
///
/// Each charge and each reward is in the settings file before its callback runs.
class Economy {
public:
    Economy(Stage& stage, const System& system, SettingsRecord& settings, EconomySurroundings& game);
    ~Economy();

    /// The balances, and what has been paid for.
    Ledger& ledger() const;

    // For the shell's screens.

    /// Builds the panels anew, hidden, in the holders that `shell` has (assets/main/help_holders.svg).
    void buildPanels(const Clip& shell);
    /// Runs the gift clips that `shell` has (assets/main/gift.svg) for as long as they are on the stage.
    void InitDailyBonus(const Clip& shell);
    /// Opens the shop from the title, where it stays open after a purchase.
    void earnCoins();
    /// Pays and announces the mission food of a level's first completion; `foodtxt` then shows the new
    /// balance.
    void AchievementFun1(int level, const Clip& foodtxt);
    /// Closes every panel and forgets every request of the level that is being left.
    void levelLeft();

    // For the adverts.

    /// A video has been watched to its end: pays what its button offered, once.
    void doWatchVideoAction();
    /// A video has opened or failed to come.
    void stopBusyIndicators();

    // For the running level.

    /// Shows Play at once, or else when the level's food has been paid. Continue is the level's affair.
    void foodfunction(int level, const StartScreen& screen);
    /// Kind 0 is the hint of a hot spot. Without a coin the hint waits until one is earned.
    void deductHintPuzzleCoins(HelpCallback callback, int level, int id, int kind);
    void reduceHint(const HelpCallback& callback, int level);
    /// Free for a skip that was bought before.
    void deductSkipPuzzleCoins(int level, int puzzle, const HelpCallback& callback);
    void reduceSkip(int level, int puzzle, const HelpCallback& callback);
    void skippuzzlefun(int level, int puzzle, const HelpCallback& callback);
    void deductSkiplevelkeys(HelpCallback callback);
    void walkthroughFun(int level);
    /// Opens the shop on its coin page.
    void store_reset();
    /// Lowers the energy counters, once for each level.
    void Energy_Countde1(int level);

private:
    struct Components;
    std::unique_ptr<Components> own_;
};

} // namespace qm

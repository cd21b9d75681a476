#include "drive/sight.hpp"
#include "economy/economy.hpp"
#include "platform/display/renderer.hpp"
#include "saves.hpp"

#include <gmock/gmock.h>

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The economy with its real art, tapped through the real hit test. The test stands in for the level, so
/// it can be any level and keep a request open for as long as it likes.
class Panels : public testing::Test, private EconomySurroundings {
protected:
    Panels() {
        const DirectoryFiles packages(QUILLMOOR_PACKAGES);
        for (const std::string name :
             {"main", "Kestrove_CUI", "EARNCOIN_panel", "HSW_panel", "ACHIEVEMENT_panel"})
            library_.add(Package::read(packages.read(name + std::string(Package::extension)).value()));
        shell_ = stage.root().add(getClass("GameShell"));
        shell_.gotoAndStop("game page");
        economy.buildPanels(shell_);
    }
    void TearDown() override { EXPECT_THAT(stage.takeFaults(), IsEmpty()); }

    void tap(std::string_view names) {
        stage.advanceTo(stage.now() + 2s);
        const Point point = drive::requireReach(stage, drive::requireVisible(stage.root(), names));
        stage.pointerPress(point);
        stage.pointerRelease(point);
        stage.advanceTo(stage.now() + 2s);
    }
    bool shows(std::string_view names) { return bool(drive::findVisible(stage.root(), names)); }
    std::string text(std::string_view names) { return drive::requireVisible(stage.root(), names).text(); }
    void hold(const key::Integer& balance, int amount) { saves.settings.set(balance, amount); }
    int saved(const key::Integer& balance) { return saves.onDisk()[balance]; }
    void watch(std::string_view button) {
        tap(button);
        economy.doWatchVideoAction();
    }
    void showStartScreen(int level) {
        const Clip holder = shell_["MC"];
        holder.removeAdded();
        const Clip TitleBG = holder.add(getClass("TitleMc"));
        economy.foodfunction(level, {TitleBG, holder.add(getClass("playbtn"), "btnPlay")});
    }

    Saves saves;
    Stage stage;
    Economy economy{stage, saves, saves.settings, *this};
    std::vector<bool> answers;
    const HelpCallback answer = [this](bool granted) { answers.push_back(granted); };
    std::vector<int> openedPages;

private:
    Symbol getClass(std::string_view name) override { return library_.getClass(name); }
    void Playsound1(std::string_view) override {}
    void updateCoins() override {}
    void confirmWalkthrough(std::function<void()> yes) override { yes(); }
    void openWalkthroughPage(int level) override { openedPages.push_back(level); }
    void displayIncentivizedAd() override {}
    void CheckNetBeforeSave() override {}
    void shopShown(bool) override {}

    Library library_;
    Clip shell_;
};

TEST_F(Panels, APlayerWithNothingEarnsTheWayIntoALevel) {
    hold(key::totalCoins, 0);
    hold(key::food, 0);
    showStartScreen(4);
    EXPECT_EQ(text("dtxt"), "3");
    for (const char* food : {"2", "4"}) {
        tap("loadfood");
        watch("popup3.adbtn");
        EXPECT_FALSE(shows("mcEarnCoins"));
        EXPECT_FALSE(shows("btnPlay"));
        EXPECT_EQ(text("ftxt"), food);
    }
    tap("loadfood");
    EXPECT_TRUE(shows("btnPlay"));
    EXPECT_EQ(saved(key::food), 1);

    showStartScreen(4);
    EXPECT_TRUE(shows("btnPlay"));
    EXPECT_EQ(text("ftxt"), "1");
}

TEST_F(Panels, AFoodPackLeadsBackToTheStartScreen) {
    showStartScreen(11);
    tap("loadfood");
    tap("closePopup");
    tap("pack2");
    EXPECT_FALSE(shows("mcEarnCoins"));
    EXPECT_EQ(text("ftxt"), "6");
    EXPECT_EQ(text("ctxt"), "4");
}

TEST_F(Panels, TooFewCoinsForASkipLeadToTheShopWhichClosesWhenTheySuffice) {
    hold(key::totalCoins, 7);
    economy.deductSkipPuzzleCoins(6, 2, answer);
    EXPECT_EQ(text("mcSkipPuzzle.mc.txt"), "10");
    tap("btnConfirm");
    watch("cp1");
    EXPECT_TRUE(shows("mcEarnCoins"));
    watch("cp1");
    EXPECT_FALSE(shows("mcEarnCoins"));
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(saved(key::totalCoins), 11);
}

TEST_F(Panels, ASkipIsChargedOnceWhicheverWayItIsAskedFor) {
    economy.skippuzzlefun(2, 1, answer);
    economy.skippuzzlefun(2, 1, answer);
    economy.reduceSkip(2, 1, answer);
    EXPECT_THAT(answers, ElementsAre(true, true, true));
    EXPECT_EQ(saved(key::totalCoins), 5);
}

TEST_F(Panels, AWalkthroughAboveLevelFiveCostsHintPointsOnce) {
    hold(key::hintPoints, 14);
    economy.walkthroughFun(5);
    economy.walkthroughFun(6);
    tap("btnConfirm");
    EXPECT_THAT(openedPages, ElementsAre(5));

    hold(key::hintPoints, 31);
    economy.walkthroughFun(6);
    tap("btnClose");
    economy.walkthroughFun(6);
    tap("btnConfirm");
    economy.walkthroughFun(6);
    EXPECT_THAT(openedPages, ElementsAre(5, 6, 6));
    EXPECT_EQ(saved(key::hintPoints), 16);
}

TEST_F(Panels, AWaitingHintIsDroppedWithItsPanelOrItsLevel) {
    const std::function<void()> waysOut[] = {
        [&] { tap("btnClose"); },
        [&] { economy.levelLeft(); },
        [&] { tap("btnConfirm"), tap("btnClose"); },
        [&] { tap("btnConfirm"), economy.levelLeft(); },
    };
    for (const auto& leave : waysOut) {
        hold(key::totalCoins, 0);
        economy.deductHintPuzzleCoins(answer, 3, 7, 1);
        tap("adbtn");
        leave();
        economy.doWatchVideoAction();
        EXPECT_THAT(answers, IsEmpty());
        EXPECT_EQ(saved(key::totalCoins), 2);
    }
}

TEST_F(Panels, AWaitingHintFollowsThePlayerIntoTheShop) {
    hold(key::totalCoins, 0);
    economy.deductHintPuzzleCoins(answer, 3, 7, 1);
    tap("btnConfirm");
    watch("cp1");
    economy.doWatchVideoAction();
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(shows("mcEarnCoins"));
    EXPECT_EQ(saved(key::totalCoins), 1);
}

TEST_F(Panels, EveryTextFitsInEveryLanguage) {
    const std::pair<const char*, std::function<void()>> pages[] = {
        {"hint", [&] { economy.deductHintPuzzleCoins(answer, 3, 7, 1); }},
        {"skip", [&] { economy.deductSkipPuzzleCoins(16, 2, answer); }},
        {"level skip", [&] { economy.deductSkiplevelkeys(answer); }},
        {"walkthrough", [&] { economy.walkthroughFun(6); }},
        {"coin page", [&] { economy.store_reset(); }},
        {"food page", [&] { economy.store_reset(), tap("foodTab"); }},
        {"food popup", [&] { showStartScreen(12), tap("loadfood"); }},
        {"coins popup", [&] { economy.store_reset(), tap("foodTab"), tap("pack3"); }},
    };
    for (const Language& language : languages) {
        stage.setLanguage(language);
        for (const int balance : {0, 30}) {
            hold(key::totalCoins, balance);
            hold(key::hintPoints, balance);
            hold(key::food, 0);
            for (const auto& [page, show] : pages) {
                economy.levelLeft();
                show();
                EXPECT_THAT(unfitTexts(stage), IsEmpty()) << language.key << ", " << page << ", " << balance;
            }
        }
        economy.AchievementFun1(languageNumber(language), {});
        EXPECT_THAT(unfitTexts(stage), IsEmpty()) << language.key << ", mission";
    }
}

} // namespace
} // namespace qm

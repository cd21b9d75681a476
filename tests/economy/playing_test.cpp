#include "game_test.hpp"
#include "platform/files/directory_files.hpp"
#include "platform/record/encoding.hpp"
#include "store/settings_record.hpp"

namespace qm {
namespace {

class Spending : public GameTest {
protected:
    Spending() { setup.fromLevel = 1; }

    void startWithCoins(int coins, std::optional<int> food = {}) {
        setup.prepare = [coins, food](const std::filesystem::path& storage) {
            DirectoryFiles files(storage);
            const Record settings = decodeAmf3(files.read(SettingsRecord::fileName).value()).asRecord();
            settings.set(key::totalCoins.name, coins);
            if (food)
                settings.set(key::food.name, *food);
            files.replace(SettingsRecord::fileName, encodeAmf3(settings));
        };
    }
    void reachTitle() {
        play("until Title");
        if (shows("signInScreen"))
            play("tap signInScreen.close_btn");
    }
    void crashAndReachTitle() {
        play("kill");
        reachTitle();
    }
    void watch(const std::string& button) { play("tap " + button + "\n wait 6000"); }
    void crashAndComeBackTomorrow() {
        play("kill");
        device().setWallClock(device().wallClock() + 86'401s);
        reachTitle();
        play("settle");
    }
};

TEST_F(Spending, TheShopSellsFoodUntilTheCoinsRunOut) {
    startWithCoins(21);
    reachTitle();
    play("tap earnbtn\n tap foodTab\n tap pack1\n tap pack2");
    EXPECT_EQ(text("Smc22.ctxt"), "12");
    play("press pack3\n release\n press pack3\n release");
    EXPECT_TRUE(shows("popup3"));
    play("kill\n until Title\n expect totalCoins 2\n expect foodcount 37");
}

TEST_F(Spending, EachVideoPaysWhatItsButtonOffered) {
    startWithCoins(0);
    reachTitle();
    play("tap earnbtn\n tap foodTab\n tap pack1\n tap adbtn\n tap advert.btnClose\n tap closePopup\n tap "
         "coinTab");
    watch("cp1");
    play("expect totalCoins 2\n expect foodcount 20\n tap foodTab\n tap pack1");
    watch("adbtn");
    play("kill\n until Title\n expect totalCoins 2\n expect foodcount 22");
}

TEST_F(Spending, TheGiftCountsDownAcrossRestartsAndPaysOnce) {
    reachTitle();
    play("tap bonus");
    EXPECT_TRUE(shows("mcGiftNotFound"));
    device().setWallClock(device().wallClock() + 22h + 30min);
    crashAndReachTitle();
    EXPECT_EQ(text("Ttxt1") + ":" + text("Ttxt2"), "01:29");

    device().setWallClock(device().wallClock() + 90min);
    play("wait 1000");
    EXPECT_FALSE(shows("GiftTimer"));
    play("tap bonus\n tap clm");
    EXPECT_FALSE(shows("BonusBox"));
    EXPECT_EQ(text("Nxt_Reward_txt"), "10");
    crashAndReachTitle();
    EXPECT_FALSE(shows("BonusBox"));
    play("expect totalCoins 105");
}

TEST_F(Spending, TheGiftsVideoDoublesItOnce) {
    reachTitle();
    crashAndComeBackTomorrow();
    play("tap watchAD\n tap advert.btnClose\n expect totalCoins 100");
    watch("watchAD");
    EXPECT_EQ(text("BonusBox.r1"), "10");
    EXPECT_FALSE(shows("watchAD"));
    play("tap clm\n expect totalCoins 110");

    crashAndComeBackTomorrow();
    watch("watchAD");
    crashAndReachTitle();
    EXPECT_FALSE(shows("BonusBox"));
    play("expect totalCoins 130");
}

TEST_F(Spending, AFailedVideoStopsEveryBusyIndicator) {
    setup.options.adverts.rewardedVideo.clear();
    startWithCoins(0);
    const auto expectBusyForAMoment = [&](const std::string& button, const char* indicator) {
        play("press " + button + "\n release");
        EXPECT_TRUE(shows(indicator)) << button;
        play("settle");
        EXPECT_FALSE(shows(indicator)) << button;
    };
    reachTitle();
    play("tap earnbtn");
    expectBusyForAMoment("cp1", "pros1");
    play("tap foodTab\n tap pack1");
    expectBusyForAMoment("adbtn", "pros1");
    play("enter 1\n tap Bg_hint");
    expectBusyForAMoment("adbtn", "pros1");
    crashAndComeBackTomorrow();
    expectBusyForAMoment("watchAD", "pros");
}

TEST_F(Spending, AHintCostsOneCoinForGood) {
    play("enter 1\n tap Bg_hint\n expect totalCoins 99\n tap Bg_hint\n expect totalCoins 99");
    play("kill\n enter 1\n tap Bg_hint\n expect totalCoins 99");
}

TEST_F(Spending, AHintWaitsForTheCoinOfAVideo) {
    startWithCoins(0);
    play("enter 1\n tap Bg_hint");
    watch("adbtn");
    EXPECT_FALSE(shows("mcHintPuzzleContainer"));
    EXPECT_FALSE(shows("popupMc"));
    EXPECT_TRUE(shows("BGHintpath_mc"));
    EXPECT_EQ(text("walk._txt"), "1");
    play("kill\n enter 1\n tap Bg_hint\n expect totalCoins 1");
}

TEST_F(Spending, AnEarlyWalkthroughIsFree) {
    play("enter 1\n tap walkthroughmc\n tap yes_btn\n expect TotalHintCount 50");
    EXPECT_TRUE(state()["links"].asList().contains(device().options().links.walkthrough(1)));
}

TEST_F(Spending, ALaterWalkthroughCosts15HintPointsOnceAlsoAfterACrash) {
    setup.fromLevel = 6;
    const auto opensThePage = [this] {
        return state()["links"].asList().contains(device().options().links.walkthrough(6));
    };
    play("enter 6\n tap walkthroughmc\n tap yes_btn\n expect TotalHintCount 50");
    EXPECT_FALSE(opensThePage());
    play("tap btnConfirm\n expect TotalHintCount 35");
    EXPECT_TRUE(opensThePage());

    play("kill\n enter 6\n tap walkthroughmc\n tap yes_btn\n expect TotalHintCount 35");
    EXPECT_TRUE(opensThePage());
}

TEST_F(Spending, ALevelSkipTakes25CoinsAndGivesFoodButNoStars) {
    startWithCoins(24);
    play("enter 1\n tap settings_btn\n tap Levelskip\n tap btnConfirm\n expect totalCoins 24");
    watch("cp1");
    play("tap Levelskip\n tap mcSkiplevel.btnClose\n expect totalCoins 26");
    play("tap Levelskip\n tap btnConfirm\n until cong");
    EXPECT_TRUE(shows("MissionGet"));
    play("kill\n until Title\n expect totalCoins 1\n expect foodcount 23");
    play("expect completed.Game1 true\n expect SstarCount 0\n expect lskipvar false");
}

/// Level 2 is the first that asks for food, and for coins to skip a puzzle.
class SpendingInLevel2 : public Spending {
protected:
    SpendingInLevel2() { setup.fromLevel = 2; }

    void reachStartScreen() {
        reachTitle();
        play("tap start_mc\n tap lpan.a2\n until start\n settle");
        if (shows("advert"))
            play("tap advert.btnClose");
    }
    /// The second tap falls on the same point, whatever lies there by then.
    void doubleTap(const std::string& button) {
        const Stage& stage = device().stage();
        const Point at = drive::requireReach(stage, drive::requireVisible(stage.root(), button));
        const std::string tap =
            "press " + std::to_string(int(at.x)) + " " + std::to_string(int(at.y)) + "\n release\n";
        play(tap + tap);
    }
};

TEST_F(SpendingInLevel2, FoodIsTakenOnceAndOpensTheLevelForGood) {
    reachStartScreen();
    EXPECT_FALSE(shows("btnPlay"));
    doubleTap("loadfood");
    play("expect foodcount 18\n kill");

    reachStartScreen();
    EXPECT_TRUE(shows("btnPlay"));
    EXPECT_NE(refusal("tap loadfood"), "");
    play("tap btnPlay\n until main1\n expect foodcount 18");
}

TEST_F(SpendingInLevel2, APuzzleSkipCostsFiveCoinsForGood) {
    play("enter 2\n view zoom3\n tap skipbtn\n tap btn2\n expect totalCoins 100\n tap skipbtn");
    EXPECT_EQ(text("puzzleSkip1.mc.txt"), "5");
    doubleTap("btn1");
    play("expect totalCoins 95\n kill");

    // Starting over brings the puzzle back, but not its price.
    reachStartScreen();
    play("tap btnPlay\n tap sharedPopup.btnPlay\n enter 2\n expect puzzle6 0");
    play("view zoom3\n tap skipbtn\n expect puzzle6 3\n expect totalCoins 95");
}

TEST_F(SpendingInLevel2, TooFewCoinsForASkipLeadToTheShopAndTakeNothing) {
    startWithCoins(4);
    play("enter 2\n view zoom3\n tap skipbtn\n tap btn1\n tap btnConfirm");
    play("expect totalCoins 4\n expect puzzle6 0");
    EXPECT_TRUE(shows("cp1"));
}

TEST_F(SpendingInLevel2, DoubleTapsOnAHintAndALevelSkipSpendTheLastCoinOnce) {
    startWithCoins(26);
    play("enter 2");
    doubleTap("Bg_hint");
    play("settle\n expect totalCoins 25\n tap settings_btn\n tap Levelskip");
    doubleTap("btnConfirm");
    play("until cong\n expect totalCoins 0\n kill\n until Title\n expect totalCoins 0");
    play("expect completed.Game2 true\n expect StarArray.2 0\n expect SstarCount 3");
}

TEST_F(SpendingInLevel2, APlayerWithNothingEarnsTheWayIn) {
    startWithCoins(0, 0);
    reachStartScreen();
    play("tap loadfood\n expect foodcount 0");
    EXPECT_FALSE(shows("btnPlay"));
    watch("adbtn");
    play("expect foodcount 2\n enter 2\n expect foodcount 0\n expect totalCoins 0");
}

} // namespace
} // namespace qm

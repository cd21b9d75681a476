#include "economy/gift_calendar.hpp"
#include "economy/ledger.hpp"
#include "saves.hpp"

namespace qm {
namespace {

struct Purchase {
    const char* what;
    const key::Integer& balance;
    int price;
    bool (*buy)(Ledger);
};

const Purchase purchases[] = {
    {"food of level 2", key::food, 2, [](Ledger ledger) { return ledger.buyEntry(2); }},
    {"food of level 3", key::food, 2, [](Ledger ledger) { return ledger.buyEntry(3); }},
    {"food of level 4", key::food, 3, [](Ledger ledger) { return ledger.buyEntry(4); }},
    {"food of level 6", key::food, 4, [](Ledger ledger) { return ledger.buyEntry(6); }},
    {"food of level 10", key::food, 4, [](Ledger ledger) { return ledger.buyEntry(10); }},
    {"food of level 11", key::food, 5, [](Ledger ledger) { return ledger.buyEntry(11); }},
    {"hint of a spot", key::totalCoins, 1, [](Ledger ledger) { return ledger.buyHint(4, 11, 0); }},
    {"hint of an item", key::totalCoins, 1, [](Ledger ledger) { return ledger.buyHint(4, 11, 1); }},
    {"skip in level 5", key::totalCoins, 5, [](Ledger ledger) { return ledger.buyPuzzleSkip(5, 1); }},
    {"skip in level 6", key::totalCoins, 10, [](Ledger ledger) { return ledger.buyPuzzleSkip(6, 1); }},
    {"skip in level 16", key::totalCoins, 15, [](Ledger ledger) { return ledger.buyPuzzleSkip(16, 1); }},
    {"walkthrough", key::hintPoints, 15, [](Ledger ledger) { return ledger.buyWalkthrough(6); }},
};

TEST(Ledger, TakesTheWholePriceOnceOrNothing) {
    Saves saves; // one for all, so that no purchase may pass for another
    for (const Purchase& purchase : purchases) {
        SCOPED_TRACE(purchase.what);
        saves.settings.set(purchase.balance, purchase.price - 1);
        EXPECT_FALSE(purchase.buy(Ledger(saves.settings)));
        EXPECT_EQ(saves.settings[purchase.balance], purchase.price - 1);

        saves.settings.set(purchase.balance, purchase.price);
        EXPECT_TRUE(purchase.buy(Ledger(saves.settings)));

        SettingsRecord& afterCrash = saves.onDisk();
        EXPECT_EQ(afterCrash[purchase.balance], 0);
        EXPECT_TRUE(purchase.buy(Ledger(afterCrash)));
        EXPECT_EQ(afterCrash[purchase.balance], 0);
    }
}

TEST(Ledger, AVisitFreesOnlyTheHintOfThatSpot) {
    Saves saves;
    Ledger ledger(saves.settings);
    ledger.recordVisit(4, 11);
    EXPECT_TRUE(saves.settings.contains(key::paidSceneHints, "411"));
    EXPECT_TRUE(ledger.isHintPaid(4, 11, 0));
    EXPECT_FALSE(ledger.isHintPaid(4, 11, 2));
    EXPECT_FALSE(ledger.isHintPaid(5, 11, 0));
}

TEST(Ledger, TheLevelSkipIsSavedWithItsPrice) {
    Saves saves;
    Ledger ledger(saves.settings);
    ledger.earnCoins(14);
    EXPECT_FALSE(ledger.buyLevelSkip());
    ledger.earnCoins(1);
    EXPECT_TRUE(ledger.buyLevelSkip());
    EXPECT_EQ(saves.onDisk()[key::totalCoins], 0);
    EXPECT_TRUE(saves.onDisk()[key::levelSkipped]);
}

TEST(Ledger, MissionFoodAndEnergyCountOncePerLevel) {
    Saves saves;
    Ledger ledger(saves.settings);
    for (const int level : {10, 11, 25, 26, 50}) { // 3 + 2 + 2 + 1 + 0 food; 5 + 5 + 5 + 7 + 7 energy
        ledger.earnMissionFood(level);
        ledger.spendEnergy(level);
        Ledger afterCrash(saves.onDisk());
        EXPECT_EQ(afterCrash.earnMissionFood(level), 0);
        EXPECT_FALSE(afterCrash.spendEnergy(level));
    }
    EXPECT_EQ(saves.onDisk()[key::food], 1 + 8);
    EXPECT_EQ(saves.onDisk()[key::energyForLevels], 100 - 29);
    EXPECT_EQ(saves.onDisk()[key::energy], 100 - 29);
}

const GiftCalendar::Instant firstDay{std::chrono::sys_days{std::chrono::year{2030} / 6 / 1}};

TEST(GiftCalendar, GoesRoundItsTableWithAWaitBeforeEachGift) {
    Saves saves;
    GiftCalendar::Instant now = firstDay;
    EXPECT_EQ(GiftCalendar(saves.onDisk()).update(now), 86'401s);
    int coins = 10;
    for (const int gift : {5, 10, 15, 5, 10, 20, 5}) {
        now += 86'400s;
        EXPECT_EQ(GiftCalendar(saves.onDisk()).update(now), 1s);
        GiftCalendar(saves.onDisk()).claim(now);
        EXPECT_EQ(saves.onDisk()[key::totalCoins], coins) << "claimed too early";

        now += 1s;
        EXPECT_EQ(GiftCalendar(saves.onDisk()).update(now), 0s);
        GiftCalendar(saves.onDisk()).claim(now);
        coins += gift;
        EXPECT_EQ(saves.onDisk()[key::totalCoins], coins);
    }
}

TEST(GiftCalendar, AClockSetBackNeitherStretchesTheWaitNorTakesAReadyGift) {
    Saves saves;
    GiftCalendar calendar(saves.settings);
    calendar.update(firstDay);
    const GiftCalendar::Instant longAgo = firstDay - 1000h;
    EXPECT_EQ(calendar.update(longAgo), 86'401s);
    EXPECT_EQ(calendar.update(longAgo + 86'401s), 0s);
    EXPECT_EQ(calendar.update(longAgo - 1000h), 0s);
}

} // namespace
} // namespace qm

#include "../network/loopback.hpp"
#include "game_test.hpp"

namespace qm {
namespace {

class Advertising : public GameTest {
protected:
    Advertising() { setup.fromLevel = 2; }

    void askForVideo() { play("until Title\n tap earnbtn\n press cp1\n release"); }
    /// Stays for a second on the page of a level, which is not long enough to load it.
    void openLevelPage(int level) {
        play("settle\n press a" + std::to_string(level) + "\n release\n wait 1000");
    }
    void openMap() { play("until Title\n tap start_mc"); }
};

TEST_F(Advertising, TheBannerLiesOnTheLevelPageAlone) {
    openMap();
    EXPECT_FALSE(shows("banner"));
    play("enter 1");
    EXPECT_TRUE(shows("banner"));
    play("back\n tap exit_btn\n until gameselection");
    EXPECT_FALSE(shows("banner"));
}

TEST_F(Advertising, EveryLevelButTheFirstIsEnteredThroughAnInterstitial) {
    openMap();
    openLevelPage(1);
    EXPECT_FALSE(shows("advert"));
    play("until start\n back\n tap exit_btn");

    for (const char* close : {"tap advert.btnClose", "back"}) {
        openLevelPage(2);
        EXPECT_TRUE(shows("advert"));
        EXPECT_TRUE(shows("popupMc"));
        play(close);
        EXPECT_FALSE(shows("advert") || shows("popupMc") || shows("exit_btn"));
        play("wait 2000");
        play(device().level() != 0 ? "back\n tap exit_btn" : "tap homebtn");
    }
}

TEST_F(Advertising, AVideoPaysOnlyForFiveSecondsOfWatching) {
    askForVideo();
    play("wait 4900\n back\n wait 2000\n expect totalCoins 100");

    play("press cp1\n release\n wait 2000\n background\n wait 20000\n foreground");
    play("wait 2900\n expect totalCoins 100\n wait 200\n expect totalCoins 102\n wait 1000");
    EXPECT_FALSE(shows("advert") || shows("popupMc"));
}

TEST_F(Advertising, AVideoThatIsNotReadyIsShownWhenItArrives) {
    askForVideo();
    play("back\n press cp1\n release");
    EXPECT_TRUE(shows("pros1"));
    EXPECT_FALSE(shows("advert"));
    play("settle");
    EXPECT_TRUE(shows("advert"));
    EXPECT_FALSE(shows("pros1"));
    play("back\n wait 2000");
    EXPECT_FALSE(shows("advert")) << "the next one was only to be loaded";
}

TEST_F(Advertising, AnEmptyUnitIdFailsItsOwnKindAlone) {
    setup.options.adverts.interstitial.clear();
    openMap();
    openLevelPage(2);
    EXPECT_TRUE(shows("banner"));
    EXPECT_FALSE(shows("advert") || shows("popupMc"));
}

TEST_F(Advertising, TheNetworksReturnClearsTheWeakConnectionTextAndKeepsTheBanner) {
    Loopback server;
    server.up = false;
    setup.options.addresses.probe = server.address("/switch");
    setup.options.addresses.levels = server.address("/site/levels/");
    setup.fromLevel = 13;
    openMap();
    play("tap nxt");
    openLevelPage(13);
    play("back");
    EXPECT_TRUE(shows("txtInfo2"));

    server.up = true;
    play("wait 3000");
    EXPECT_FALSE(shows("txtInfo2"));
    EXPECT_TRUE(shows("banner"));
}

TEST_F(Advertising, WithoutServicesNothingComesButTheBusyIndicator) {
    setup.options.services = false;
    askForVideo();
    play("wait 10000\n expect totalCoins 100");
    EXPECT_TRUE(shows("pros1"));
    play("tap btnClose\n tap start_mc");
    openLevelPage(2);
    EXPECT_FALSE(shows("banner") || shows("advert"));
}

} // namespace
} // namespace qm

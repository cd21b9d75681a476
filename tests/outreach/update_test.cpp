#include "publisher.hpp"
#include "services/outreach/remote_lists.hpp"

namespace qm {
namespace {

class Updating : public PublisherTest {
protected:
    void announce(const std::string& version) {
        server.serve("versions.xml", R"(<v><quillmoorv7 id="9"/><quillmoorv8 id=")" + version + R"("/></v>)");
    }
};

TEST(Versions, AreComparedAsDecimalNumbers) {
    EXPECT_TRUE(isOlder("9", "10"));
    EXPECT_TRUE(isOlder("1.10", "1.9"));
    EXPECT_TRUE(isOlder("", "0.1"));
    for (const char* other : {"1", "1.00", "0.9", "", "1.2.3", "2x", "inf", "nan"})
        EXPECT_FALSE(isOlder("1.0", other)) << other;
}

TEST_F(Updating, AFirstLaunchAsksNothingAndTheLatestVersionEarnsNothing) {
    setup.fromLevel = 0;
    announce("1.0");
    play("until Title");
    EXPECT_EQ(server.requestsFor("versions.xml"), 0);
    play("kill\n until Title");
    EXPECT_EQ(server.requestsFor("versions.xml"), 1);
    EXPECT_FALSE(shows("updatepanel") || shows("rewardPanel"));
}

TEST_F(Updating, IsOfferedAtEveryLaunchAndRewardedOnce) {
    announce("1.1");
    EXPECT_THAT(linksOf("until Title\n tap goStoreBtn\n tap updatepanel.closeBtn"),
                ElementsAre(setup.options.links.store));
    EXPECT_FALSE(shows("updatepanel") || shows("rewardPanel"));
    play("kill\n until Title\n tap updatepanel.closeBtn");

    // From here on the version that runs is the latest. Without the list the reward waits.
    server.redirect("versions.xml", "/cut");
    play("kill\n until Title");
    EXPECT_FALSE(shows("rewardPanel"));
    announce("1.0");
    play("kill\n until Title\n tap rewardPanel.claim\n tap earnbtn");
    EXPECT_EQ(text("txtgold"), "100");
    play("kill\n until Title\n tap start_mc\n expect TotalHintCount 100\n expect RewardShown true");
    EXPECT_FALSE(shows("rewardPanel"));
}

TEST_F(Updating, ASlowListBringsTheRewardToTheMap) {
    announce("1.0");
    server.slow = true;
    relaunchWith(Record::of({{"IsUpdateClicked", true}}));
    play("until Title\n tap start_mc");
    EXPECT_FALSE(shows("rewardPanel"));
    server.release();
    play("wait 2000\n tap rewardPanel.claim\n expect TotalHintCount 100");
}

} // namespace
} // namespace qm

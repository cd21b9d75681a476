#include "drive/route.hpp"
#include "economy/prices.hpp"
#include "game_test.hpp"
#include "platform/record/encoding.hpp"
#include "store/online/local/cloud_folder.hpp"

namespace qm {
namespace {

constexpr int lastLevel = 12;

class WholeGame : public GameTest {
protected:
    WholeGame() { setup.options.cloudDir = cloudFolder.path(); }

    int setting(std::string_view key) { return device().settings()[key].asInt(); }

    /// On the title: buys food for the level, and watches videos for the coins that this takes.
    void stockUpFor(int level) {
        if (setting("foodcount") >= prices::entryFood(level))
            return;
        play("tap earnbtn");
        for (int videos = 0; setting("totalCoins") < smallestPack; ++videos) {
            ASSERT_LT(videos, smallestPack);
            play("tap cp1\n wait 6000");
        }
        play("tap foodTab\n tap pack1");
        session().closePopups();
        ++purchases;
        stockUpFor(level);
    }

    static constexpr int smallestPack = prices::foodPacks.front().coins;

    drive::ScratchDirectory cloudFolder;
    int purchases = 0;
};

TEST_F(WholeGame, IsFinishedFromAFirstLaunchByTapsAloneWithACrashAfterEachLevel) {
    play("until Title\n tap setting_mc\n tap gplayLogin\n tap profile1\n wait 1000\n tap "
         "settingPanels.close_btn");
    for (int level = 1; level <= lastLevel; ++level) {
        stockUpFor(level);
        const drive::Route route = drive::Route::of(level);
        play(route.enter() + "\n" + route.script() + route.finish);
        // With no folder to download more from, the last bundled level is the end of the game.
        EXPECT_EQ(shows("next_btn"), level < lastLevel) << "level " << level;
        play("wait 3000\n kill\n until Title\n settle");
    }
    EXPECT_GT(purchases, 0);

    play("tap start_mc");
    for (int level = 1; level <= lastLevel; ++level)
        EXPECT_GT(frame("lpan.a" + std::to_string(level)), 1) << "level " << level << " shows no stars";
    EXPECT_TRUE(shows("way13")) << "there is no level 13 to unlock";

    const CloudFolder cloud(cloudFolder.path());
    EXPECT_EQ(cloud.bestScore("Robin", device().options().leaderboardId), lastLevel);
    const Snapshot snapshot = cloud.loadSnapshot("Robin", "quillmoorSaveFile");
    EXPECT_EQ(snapshot.progress, lastLevel);
    EXPECT_EQ(std::ssize(decodeJson(snapshot.content).asRecord()["completed"].asRecord().members()),
              lastLevel);
}

} // namespace
} // namespace qm

#include "level_test.hpp"

namespace qm {
namespace {

class Level03 : public LevelTest {
protected:
    Level03() : LevelTest(3) {}

    void findTheBook() {
        play("view main1\n tap sickle\n view zoom1\n drag 1 weed\n tap weed.mc");
        play("view zoom3\n drag 2 bin\n tap bin.mc");
    }
    void emptyTheChest() {
        play("open 3\n tap book\n view zoom4\n lock chest 9 4 6\n tap chest.pt2\n tap chest.pt1");
    }
    /// What a tap on the scan's mark opens.
    std::string followScan(const std::string& scene) {
        play("view " + scene);
        return followTheHint();
    }
};

TEST_F(Level03, TheChestWantsTheBookReadAndTheWeightsInItsOwnOrder) {
    play("enter 3");
    findTheBook();
    play("view zoom4\n lock chest 9 4 6\n expect puzzle4 0");
    play("open 3\n tap book\n view zoom4\n lock chest 4 6 9\n expect puzzle4 0\n holds 3");
    EXPECT_EQ(text("Mtxt.txt"), "That is not the right code.");
    play("lock chest 9 4 6\n expect puzzle4 1\n holds");
}

TEST_F(Level03, ATapOnADigitTurnsItsWheel) {
    play("enter 3");
    findTheBook();
    play("open 3\n tap book\n view zoom4\n lock chest 9 3 6\n expect puzzle4 0");
    play("tap 534 468\n tap chest.lock1\n expect puzzle4 1");
}

TEST_F(Level03, TheLeverWaitsForWaterAndTheScanLeadsToTheSluiceAndBack) {
    play("enter 3\n view main2\n tap hoist.miller");
    EXPECT_EQ(text("Mtxt.txt"), "He is fast asleep.");
    findTheBook();
    emptyTheChest();
    play("view zoom5\n drag 5 gears\n tap gears.lever\n expect puzzle6 1");
    EXPECT_EQ(text("Mtxt.txt"), "No water reaches the wheel.");

    EXPECT_EQ(followScan("main1"), "zoom2");
    play("expect totalCoins 99\n drag 4 sluice");
    EXPECT_EQ(followScan("main2"), "zoom5");
    play("expect totalCoins 99\n tap gears.lever\n finish\n expect completed.Game3 true");
}

} // namespace
} // namespace qm

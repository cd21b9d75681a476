#include "level_test.hpp"

namespace qm {
namespace {

class Level01 : public LevelTest {
protected:
    Level01() : LevelTest(1) {}
};

TEST_F(Level01, TheCutSceneComesBackOnlyWithAFreshGameAndEndsByItself) {
    play("enter 1\n expect puzzle30 1");
    play("tap settings_btn\n tap Levelskip\n tap btnConfirm\n tap ok_btn\n tap playagnbtn1\n tap btnPlay");
    EXPECT_TRUE(shows("cutscene"));
    play("wait 12000\n expect puzzle30 1\n tap levelobj\n expect labelname main1\n tap downbtn1");
    EXPECT_FALSE(shows("cutscene"));
}

TEST_F(Level01, TheFirstKeyDoesNotOpenTheDoorWhichSaysThatItIsLocked) {
    play("enter 1\n tap mc1\n drag 1 mc2\n tap mc2.mc\n drag 2 mc3\n tap mc3.mc\n drag 3 mc7\n holds 3");
    EXPECT_EQ(text("ProgressMc.Txt"), "42");
    EXPECT_FALSE(shows("Mtxt"));
    play("tap mc7\n expect puzzle7 0");
    EXPECT_TRUE(shows("Mtxt"));
}

TEST_F(Level01, TheTilesAreSkippedForNothingAndNeverShownAgain) {
    play("enter 1\n tap zoom10");
    EXPECT_FALSE(shows("skipbtn.sicon")) << "the free skip's button shows a price";
    play("tap skipbtn");
    EXPECT_EQ(play("frame puzzleSkip1")["label"], Value("free"));
    EXPECT_FALSE(shows("puzzleSkip1.mc"));
    EXPECT_EQ(text("puzzleSkip1.balance"), "100");
    play("tap btn1\n expect puzzle11 3\n expect totalCoins 100");
    EXPECT_EQ(state()["view"], Value("zoom3"));
    play("tap downbtn\n tap zoom10");
    EXPECT_EQ(state()["view"], Value("zoom3"));
}

} // namespace
} // namespace qm

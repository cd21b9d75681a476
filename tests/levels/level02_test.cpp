#include "level_test.hpp"

namespace qm {
namespace {

class Level02 : public LevelTest {
protected:
    Level02() : LevelTest(2) {}

    void raiseTheShutter() {
        play("tap scissors\n drag 1 sack\n tap sack.mc\n drag 2 cat\n tap cat.mc");
        play("view zoom1\n drag 3 sorter");
    }
    /// What a tap on the hint mark opens.
    std::string followHint() {
        play("view main1");
        return followTheHint();
    }
};

TEST_F(Level02, TheSafeWantsItsClueAndItsCodeAndTheLedgerItsOwnSeal) {
    play("enter 2\n view zoom2\n lock safe 5 3 6\n expect puzzle5 0\n view main1");
    raiseTheShutter();
    play("view zoom2\n lock safe 3 6 5\n expect puzzle5 0");
    EXPECT_EQ(text("Mtxt.txt"), "That is not the right code.");
    play("lock safe 5 3 6\n tap safe.ledger\n expect puzzle5 1");
    EXPECT_EQ(text("Mtxt.txt"), "It is locked.");

    play("view zoom3\n tap skipbtn\n tap btn1\n tap key\n view zoom2\n drag 4 safe\n wait 3000");
    play("tap seal4\n expect puzzle5 2");
    EXPECT_EQ(text("Mtxt.txt"), "Which seal is the one on my letter?");
    play("tap safe.seal\n finish\n expect completed.Game2 true");
}

TEST_F(Level02, TheCrankFitsFromTheRoomAndATapOnAWheelTurnsIt) {
    play("enter 2\n tap scissors\n drag 1 sack\n tap sack.mc\n drag 2 cat\n tap cat.mc");
    play("drag 3 935 304\n expect puzzle4 1\n holds\n view zoom2\n tap 430 366");
    EXPECT_EQ(frame("safe.a1"), 2);
}

TEST_F(Level02, TheScanLeadsFromCloseUpToCloseUpUntilNoneIsLeft) {
    play("enter 2");
    raiseTheShutter();
    EXPECT_EQ(followHint(), "zoom2");
    play("expect totalCoins 99\n lock safe 5 3 6");
    EXPECT_EQ(followHint(), "zoom3");
    play("expect totalCoins 98\n tap skipbtn\n tap btn1\n tap key");
    EXPECT_EQ(followHint(), "zoom2");
    play("drag 4 safe\n view main1\n tap Bg_hint\n expect totalCoins 93");
    EXPECT_EQ(frame("Hintnot_mc"), 2);
}

TEST_F(Level02, TheStampIsResetAndItsRulesAreFreeButNotItsSolution) {
    play("enter 2\n view zoom3\n tap q1\n tap q7");
    EXPECT_EQ(frame("q1"), 1);
    play("tap resetbtn");
    EXPECT_EQ(frame("q1"), 7);
    play("tap hintbtn\n tap but\n expect totalCoins 100");
    play("tap skippanels.Bg_hint\n tap but\n tap skippanels.Bg_hint\n expect totalCoins 99");
}

} // namespace
} // namespace qm

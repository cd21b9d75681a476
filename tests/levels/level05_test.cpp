#include "level_test.hpp"

namespace qm {
namespace {

class Level05 : public LevelTest {
protected:
    Level05() : LevelTest(5) {}

    void takeTheScroll() { play("enter 5\n view zoom1\n tap hand1\n tap mc1.pt\n view zoom2"); }
    void readTheScroll() { play("open 1\n tap imc1\n tap closeBtn"); }
    void pressFiveButtons() { play("tap b3\n tap b6\n tap b1\n tap b5\n tap b2"); }
    void enterTheGarden() {
        takeTheScroll();
        readTheScroll();
        pressFiveButtons();
        play("tap b4\n view main2");
    }
    void findLanterns(int first) {
        for (int lantern = first; lantern <= 9; ++lantern)
            play("tap g" + std::to_string(lantern));
    }
};

TEST_F(Level05, TheButtonsWaitForTheScrollWhichLeavesEvenIfTheGameEndsAtOnce) {
    takeTheScroll();
    play("tap b3");
    EXPECT_EQ(frame("loadmc"), 1);
    readTheScroll();
    pressFiveButtons();
    EXPECT_EQ(frame("loadmc"), 6);
    play("tap b3");
    EXPECT_EQ(frame("loadmc"), 1);

    pressFiveButtons();
    play("press b4\n release\n expect puzzle2 1\n background\n kill\n enter 5\n settle");
    play("holds\n expect puzzle7 1");
}

TEST_F(Level05, TheStallStaysShutUntilTheNinthLanternAndHintsLeadToTheLanterns) {
    enterTheGarden();
    play("tap box");
    EXPECT_EQ(text("Mtxt.txt"), "This is in the way.");
    play("tap " + pointOf("ganim") + "\n expect puzzle14 0");

    // The cabinet's hint points at the stall, one coin once; its tree sends the player after the lanterns.
    play("view zoom4\n tap mc4\n tap Bg_hint\n expect totalCoins 99");
    EXPECT_EQ(view(), "main2");
    play("tap " + pointOf("BGHintpath_mc"));
    EXPECT_EQ(text("Mtxt.txt"), "First I must find all nine lanterns.");
    const int coins = totalCoins();
    play("view zoom6\n tap mc6\n tap mc6.pt\n open 2\n tap imc2\n tap Bg_hint");
    EXPECT_EQ(view(), "main2") << "the paper's hint is the stall's too";
    EXPECT_EQ(totalCoins(), coins);

    play("background\n kill\n enter 5");
    findLanterns(1);
    play("expect puzzle14 1\n tap ganim\n press ganim\n release\n wait 500");
    EXPECT_FALSE(state()["input"].asBool()) << "a second bunch is flying";
    play("settle\n expect puzzle14 2\n view zoom3");
}

TEST_F(Level05, CodesWaitForTheirCluesAndTheEndSurvivesAKill) {
    enterTheGarden();
    findLanterns(1);
    play("tap ganim\n view zoom4\n tap mc4\n lock mc4 2 3 1 3 2 1 3 2\n expect puzzle4 1");
    play("view zoom3\n tap mc3\n lock mc3 3 5 2\n expect puzzle3 1");
    play("view zoom6\n tap mc6\n tap mc6.pt\n open 2\n tap imc2\n view zoom3\n lock mc3 3 5 2\n tap mc3.pt");
    play("open 3\n tap imc3\n view zoom4\n lock mc4 2 3 1 3 2 1 3 2\n tap mc4\n view zoom5\n tap mc5");

    play("tap zoom45\n press endtext.skipbtn\n release\n background\n kill\n enter 5\n until cong");
    play("expect completed.Game5 true");
}

} // namespace
} // namespace qm

#include "game.hpp"

namespace qm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

int countClips(const Clip& clip) {
    int count = 1;
    for (const Clip& child : clip.children())
        count += countClips(child);
    return count;
}

TEST(Screens, EveryButtonLeadsWhereItShould) {
    Game game(1);
    game.play("until Title");
    const std::pair<const char*, const char*> walk[] = {
        {"tap setting_mc", "settingpanel"},
        {"tap LangBtn", "LangBg"},
        {"tap close_btn", "Title"}, // only the first time
        {"tap setting_mc \n tap LangBtn \n tap close_btn", "settingpanel"},
        {"tap close_btn", "Title"},
        {"tap credit \n tap creditsPage.close_btn", "Title"},
        {"tap start_mc", "gameselection"},
        {"tap Homebtn", "Title"},
        {"tap start_mc \n tap a1", "game page"},
        {"until start \n back \n tap exit_btn", "gameselection"},
        {"enter 1 \n tap settings_btn \n tap level_btn", "gameselection"},
    };
    for (const auto& [script, screen] : walk) {
        game.play(script);
        ASSERT_EQ(game.screen(), screen) << script;
    }
}

TEST(Screens, PanelsOfEarlierVisitsAreFreed) {
    Game game(1);
    const char* round = "tap setting_mc \n tap LangBtn \n tap l3 \n back \n back \n tap close_btn \n";
    game.play(std::string("until Title \n") + round);
    const int clips = countClips(game.device().stage().root());
    game.play(std::string(round) + "tap close_btn \n enter 1 \n back \n tap exit_btn \n tap Homebtn");
    EXPECT_EQ(countClips(game.device().stage().root()), clips);
}

TEST(Screens, LanguageSwitchesAndMapPageSurviveAKill) {
    Game game(1);
    game.play(R"(until Title
                 tap start_mc
                 tap nxt
                 tap Homebtn
                 tap setting_mc
                 tap btnMute
                 tap bgsnd_btn
                 tap LangBtn
                 tap l4
                 kill)");
    EXPECT_THAT(game.soundsOf("until Title \n tap setting_mc"), IsEmpty());
    EXPECT_EQ(game.clip("btnMute").label(), "off");
    EXPECT_EQ(game.clip("LangBtn.txt").text(), "Sprache");
    EXPECT_THAT(game.soundsOf("tap bgsnd_btn"), ElementsAre("Mainsound"));

    game.play("expect Langstr 4 \n tap LangBtn");
    EXPECT_EQ(game.clip("l4").frame(), 2);
    EXPECT_EQ(game.clip("l1").frame(), 1);
    game.play("tap close_btn \n tap start_mc");
    EXPECT_EQ(game.clip("lpan").position().x, -1280);
}

TEST(Screens, SettingsOpenTheMakersPages) {
    Game game(1);
    const Links& links = game.device().options().links;
    game.play("until Title \n tap setting_mc");
    EXPECT_THAT(game.linksOf("tap rate_mc \n tap fbxol \n tap instaxol \n tap tweetxol \n tap watsappxol \n"
                             "tap mailxol"),
                ElementsAre(links.store, links.social, links.photos, links.messages, links.chat,
                            StartsWith("mailto:support@example.com?")));
}

TEST(Screens, PrivacyTurnsItsPagesAndReopensOnTheFirst) {
    Game game(1);
    game.play("until Title \n tap setting_mc \n tap pribtn \n press privacy.nxt \n release \n wait 400");
    EXPECT_FALSE(game.shows("privacy.nxt") || game.shows("privacy.prev"));
    EXPECT_THAT(
        game.linksOf("wait 200 \n tap ct"),
        ElementsAre(StartsWith("mailto:support@example.com?cc=team@example.com,levels@example.com,")));

    // Closed in the middle of a slide.
    game.play("tap prev \n press privacy.nxt \n release \n press cls \n release \n tap pribtn");
    EXPECT_EQ(game.clip("privacy.mc").position().x, 220);
    EXPECT_TRUE(game.shows("privacy.nxt"));
    EXPECT_FALSE(game.shows("privacy.prev"));
}

TEST(Map, TheIntroPlaysOnceAndEndsByItself) {
    Game game;
    game.play("until Title \n tap start_mc");
    EXPECT_TRUE(game.shows("intro"));
    game.play("wait 19000");
    EXPECT_FALSE(game.shows("intro") || game.shows("skipbtn"));
    game.play("kill \n until Title \n tap start_mc");
    EXPECT_FALSE(game.shows("intro"));
    game.play("expect arrWaitingRemove [1]");
}

TEST(Map, RefusesEarlyTapsAndLockedLevels) {
    Game game(2);
    game.play("until Title \n press start_mc \n release \n wait 400 \n tap a1");
    EXPECT_EQ(game.screen(), "gameselection");

    game.play("tap way3");
    EXPECT_TRUE(game.shows("levelpanel.popup"));
    game.play("tap popup.close_btn");
    EXPECT_THAT(game.soundsOf("tap nxt \n tap nxt1 \n tap nxt2 \n expect Aid12 4"), Contains("arrow_scroll"));
    game.play("tap pre2 \n tap pre1 \n tap pre \n expect Aid12 1 \n tap a2 \n expect ssst 2");
}

TEST(LevelPage, HomeBeforeTheBarIsFullLoadsNothing) {
    Game game(1);
    game.play("until Title \n tap start_mc \n press a1 \n release \n wait 1550");
    EXPECT_FALSE(game.shows("homebtn"));
    game.play("wait 60 \n tap homebtn \n wait 2000");
    EXPECT_EQ(game.screen(), "gameselection");
    EXPECT_EQ(game.device().level(), 0);
}

TEST(LevelPage, ALevelThatCannotBeFetchedOffersRetryAndHome) {
    Game game(13);
    game.play("until Title \n tap start_mc");
    if (game.clip("a13").bounds().x > stageWidth)
        game.play("tap nxt");
    game.play("tap a13 \n press refresBtn \n release");
    EXPECT_FALSE(game.shows("refresBtn"));
    game.play("settle");
    EXPECT_TRUE(game.shows("refresBtn") && game.shows("txtInfo2") && !game.shows("loadtxt"));
    game.play("tap homebtn");
    EXPECT_EQ(game.screen(), "gameselection");
}

} // namespace
} // namespace qm

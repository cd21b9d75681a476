#include "shell_test.hpp"

#include "platform/display/renderer.hpp"
#include "shell/popups/busy_indicator.hpp"

namespace qm {
namespace {

using Screens = ShellTest;
using Map = ShellTest;
using Loading = ShellTest;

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

TEST_F(Screens, EveryButtonLeadsWhereItShould) {
    play("until Title");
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
    for (const auto& [script, label] : walk) {
        play(script);
        ASSERT_EQ(screen(), label) << script;
    }
}

TEST_F(Screens, PanelsOfEarlierVisitsAreFreed) {
    const char* round = "tap setting_mc \n tap LangBtn \n tap l3 \n back \n back \n tap close_btn \n";
    play(std::string("until Title \n") + round);
    const int clips = countClips(device().stage().root());
    play(std::string(round) + "tap close_btn \n enter 1 \n back \n tap exit_btn \n tap Homebtn");
    EXPECT_EQ(countClips(device().stage().root()), clips);
}

TEST_F(Screens, LanguageSwitchesAndMapPageSurviveAKill) {
    play(R"(until Title
                 tap start_mc
                 tap nxt
                 tap Homebtn
                 tap setting_mc
                 tap btnMute
                 tap bgsnd_btn
                 tap LangBtn
                 tap l4
                 kill)");
    EXPECT_THAT(soundsOf("until Title \n tap setting_mc"), IsEmpty());
    EXPECT_EQ(clip("btnMute").label(), "off");
    EXPECT_EQ(clip("LangBtn.txt").text(), "Sprache");
    EXPECT_THAT(soundsOf("tap bgsnd_btn"), ElementsAre("Mainsound"));

    play("expect Langstr 4 \n tap LangBtn");
    EXPECT_EQ(clip("l4").frame(), 2);
    EXPECT_EQ(clip("l1").frame(), 1);
    play("tap close_btn \n tap start_mc");
    EXPECT_EQ(clip("lpan").position().x, -1280);
}

TEST_F(Screens, SettingsOpenTheMakersPages) {
    const Links& links = device().options().links;
    play("until Title \n tap setting_mc");
    EXPECT_THAT(linksOf("tap rate_mc \n tap fbxol \n tap instaxol \n tap tweetxol \n tap watsappxol \n"
                        "tap mailxol"),
                ElementsAre(links.store, links.social, links.photos, links.messages, links.chat,
                            StartsWith("mailto:support@example.com?")));
}

TEST_F(Screens, PrivacyTurnsItsPagesAndReopensOnTheFirst) {
    play("until Title \n tap setting_mc \n tap pribtn \n press privacy.nxt \n release \n wait 400");
    EXPECT_FALSE(shows("privacy.nxt") || shows("privacy.prev"));
    EXPECT_THAT(
        linksOf("wait 200 \n tap ct"),
        ElementsAre(StartsWith("mailto:support@example.com?cc=team@example.com,levels@example.com,")));

    // Closed in the middle of a slide.
    play("tap prev \n press privacy.nxt \n release \n press cls \n release \n tap pribtn");
    EXPECT_EQ(clip("privacy.mc").position().x, 220);
    EXPECT_TRUE(shows("privacy.nxt"));
    EXPECT_FALSE(shows("privacy.prev"));
}

TEST_F(Screens, TheBusyIndicatorBlocksTheScreenWhileItIsShown) {
    play("until Title");
    startanim(clip("GameShell"));
    EXPECT_THAT(refusal("tap start_mc"), testing::HasSubstr("LoaderAnim"));
    stopanim(clip("GameShell"));
    play("tap start_mc");
}

TEST_F(Screens, EveryTextFitsInEveryLanguage) {
    play("until Title \n tap setting_mc \n tap LangBtn \n tap close_btn");
    for (const Language& language : languages) {
        play("tap setting_mc \n tap LangBtn \n tap l" + std::to_string(languageNumber(language)));
        for (const char* step :
             {"settle", "tap close_btn", "tap pribtn", "tap cls \n tap close_btn", "tap credit",
              "tap creditsPage.close_btn \n background \n back",
              "back \n tap continu \n tap start_mc \n tap way2", "tap popup.close_btn \n tap Homebtn"}) {
            play(step);
            EXPECT_THAT(unfitTexts(device().stage()), IsEmpty());
        }
    }
}

TEST_F(Map, TheIntroPlaysOnceAndEndsByItself) {
    beginWithFirstLaunch();
    play("until Title \n tap start_mc");
    EXPECT_TRUE(shows("intro"));
    play("wait 19000");
    EXPECT_FALSE(shows("intro") || shows("skipbtn"));
    play("kill \n until Title \n tap start_mc");
    EXPECT_FALSE(shows("intro"));
    play("expect arrWaitingRemove [1]");
}

TEST_F(Map, RefusesEarlyTapsAndLockedLevels) {
    setup.fromLevel = 2;
    play("until Title \n press start_mc \n release \n wait 400 \n tap a1");
    EXPECT_EQ(screen(), "gameselection");

    play("tap way3");
    EXPECT_TRUE(shows("levelpanel.popup"));
    play("tap popup.close_btn");
    EXPECT_THAT(soundsOf("tap nxt \n tap nxt1 \n tap nxt2 \n expect Aid12 4"), Contains("arrow_scroll"));
    play("tap pre2 \n tap pre1 \n tap pre \n expect Aid12 1 \n tap a2 \n expect ssst 2");
}

TEST_F(Loading, HomeBeforeTheBarIsFullLoadsNothing) {
    play("until Title \n tap start_mc \n press a1 \n release \n wait 1550");
    EXPECT_FALSE(shows("homebtn"));
    play("wait 60 \n tap homebtn \n wait 2000");
    EXPECT_EQ(screen(), "gameselection");
    EXPECT_EQ(device().level(), 0);
}

TEST_F(Loading, ALevelThatCannotBeFetchedOffersRetryAndHome) {
    setup.options.addresses.levels = "http://127.0.0.1:1/levels/"; // where nothing answers
    setup.fromLevel = 13;
    play("until Title \n tap start_mc \n tap nxt");
    play("tap a13 \n press refresBtn \n release");
    EXPECT_FALSE(shows("refresBtn"));
    play("settle");
    EXPECT_TRUE(shows("refresBtn") && shows("txtInfo2") && !shows("loadtxt"));
    play("tap homebtn");
    EXPECT_EQ(screen(), "gameselection");
}

} // namespace
} // namespace qm

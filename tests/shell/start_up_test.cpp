#include "game.hpp"

namespace qm {
namespace {

TEST(StartUp, KeepsToItsTimetable) {
    Game game;
    const auto timeOf = [&](const std::string& label) {
        game.play("until " + label);
        return static_cast<double>(game.device().stage().now().count());
    };
    constexpr double frame = 17;
    const double start = timeOf("declaration");
    const std::pair<const char*, double> steps[] = {
        {"ganalytics", 3500}, {"admob", 8700}, {"promote", 10700}, {"coremob", 12200}, {"preloader", 13200}};
    for (const auto& [label, time] : steps)
        EXPECT_NEAR(timeOf(label) - start, time, frame) << label;

    EXPECT_THAT(game.soundsOf("wait 690"), testing::ElementsAre("Mainsound"));
    EXPECT_EQ(game.screen(), "preloader");
    EXPECT_LT(timeOf("Title") - start, 13200 + 700 + 10 * frame);
    EXPECT_EQ(game.clip("VerTxt").text(), "v1.0-(64)");
}

TEST(StartUp, CountsFiveLaunchesOnceTheTitleHasBeenReached) {
    Game game;
    game.play("until coremob \n kill \n until Title \n expect SessionNumber 2 \n expect tcoin 10");
    for (const char* count : {"3", "4", "5", "5"})
        game.play(std::string("kill \n until Title \n expect SessionNumber ") + count);
}

TEST(StartUp, TheBackgroundEndsItEarlyOnAndPausesItLate) {
    const struct {
        const char* step;
        bool ends, pauses;
    } cases[] = {{"declaration", true, false},
                 {"adverts", true, false},
                 {"ganalytics", false, false},
                 {"coremob", false, false},
                 {"preloader", false, true}};
    for (const auto& [step, ends, pauses] : cases) {
        Game game;
        game.play(std::string("until ") + step + "\n back \n background");
        EXPECT_EQ(game.device().ended(), ends) << step;
        EXPECT_EQ(game.shows("popupMc"), pauses) << step;
        EXPECT_FALSE(game.shows("exit_panel")) << step;
    }
}

TEST(StartUp, GivesUpWithAMessageWhenAPackageIsMissing) {
    const drive::ScratchDirectory packages;
    std::filesystem::copy(Game().device().options().packages / "main.qmp", packages.path());
    Game game({.options = {.packages = packages.path()}});
    EXPECT_THAT([&] { game.play("until Title"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cannot be loaded")));
}

} // namespace
} // namespace qm

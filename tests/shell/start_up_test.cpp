#include "shell_test.hpp"

namespace qm {
namespace {

using StartUp = ShellTest;

TEST_F(StartUp, KeepsToItsTimetable) {
    beginWithFirstLaunch();
    const auto timeOf = [&](const std::string& label) {
        play("until " + label);
        return static_cast<double>(device().stage().now().count());
    };
    constexpr double frame = 17;
    const double start = timeOf("declaration");
    const std::pair<const char*, double> steps[] = {{"ganalytics", 3500}, {"admob", 8700},
                                                    {"promote", 10700},   {"coremob", 12200},
                                                    {"preloader", 13200}, {"Title", 13900}};
    for (const auto& [label, time] : steps)
        EXPECT_NEAR(timeOf(label) - start, time, frame) << label;
    EXPECT_EQ(state()["sounds"], Value(List::of({"Mainsound"})));
    EXPECT_EQ(clip("VerTxt").text(), "v1.0-(64)");
}

TEST_F(StartUp, CountsFiveLaunchesOnceTheTitleHasBeenReached) {
    beginWithFirstLaunch();
    play("until coremob \n kill \n until Title \n expect SessionNumber 2 \n expect tcoin 10");
    for (const char* count : {"3", "4", "5", "5"})
        play(std::string("kill \n until Title \n expect SessionNumber ") + count);
}

TEST_F(StartUp, TheBackgroundEndsItEarlyOn) {
    for (const char* step : {"declaration", "adverts"}) {
        drive::Session early;
        early.play(std::string("until ") + step + "\n background");
        EXPECT_TRUE(early.device().ended()) << step;
    }
}

TEST_F(StartUp, IgnoresTheBackKeyAndPausesOnlyAtItsLastStep) {
    play("until ganalytics \n background \n foreground \n until coremob \n background \n foreground");
    EXPECT_FALSE(shows("popupMc"));
    play("until preloader \n wait 500 \n back \n background");
    EXPECT_TRUE(shows("popupMc"));
    EXPECT_FALSE(shows("exit_panel"));
}

TEST_F(StartUp, GivesUpWithAMessageWhenAPackageIsMissing) {
    const drive::ScratchDirectory packages;
    std::filesystem::copy(drive::Session().device().options().packages / "main.qmp", packages.path());
    setup.options.packages = packages.path();
    EXPECT_THAT(refusal("until Title"), testing::HasSubstr("cannot be loaded"));
}

} // namespace
} // namespace qm

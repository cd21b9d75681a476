#include "platform/files/directory_files.hpp"
#include "shell_test.hpp"

namespace qm {
namespace {

using SaveFailure = ShellTest;

constexpr std::string_view warning = "Progress cannot be saved at the moment.";

TEST_F(SaveFailure, IsToldOnceARunOverWhateverIsShownAndWhatFollowsIsSavedOnceThereIsRoom) {
    play("enter 1\n disk full\n tap mc1\n holds 1");
    EXPECT_EQ(text("warnmc.plaque.txt"), warning);
    play("wait 5000");
    EXPECT_FALSE(shows("warnmc.plaque"));
    play("tap mc6\n holds 1 5");
    EXPECT_FALSE(shows("warnmc.plaque")) << "once a run";

    // What a full disk did not take is lost with the run; the next run is told at the title.
    play("kill\n until Title\n wait 300");
    EXPECT_EQ(text("warnmc.plaque.txt"), warning);
    play("disk free\n enter 1\n holds\n tap mc1\n kill\n enter 1\n holds 1");
    EXPECT_FALSE(shows("warnmc.plaque"));
    for (const std::string& file : DirectoryFiles(device().options().storage).list(""))
        EXPECT_EQ(file.find(".damaged"), file.npos) << file;
}

} // namespace
} // namespace qm

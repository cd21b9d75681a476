#include "drive/route.hpp"
#include "game_test.hpp"
#include "platform/files/directory_files.hpp"
#include "platform/record/encoding.hpp"
#include "process.hpp"

#include <gmock/gmock.h>

namespace qm::drive {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(GameTest, ACommandThatCannotBeDoneSaysWhy) {
    setup.fromLevel = 1;
    EXPECT_THAT(refusal("enter 2"), HasSubstr("locked"));
    play("enter 1\n tap mc1\n holds 1\n expect puzzle1 1\n expect totalCoins 100");
    const std::pair<const char*, const char*> cases[] = {
        {"jump", "no command"},
        {"wait", "usage"},
        {"wait soon", "whole number"},
        {"tap mc1", "nothing visible"},
        {"expect puzzle1 2", "puzzle1 is 1"},
        {"expect puzzle2 1", "puzzle2 is null"},
        {"holds", "holds [1]"},
        {"holds 1 1", "holds [1]"},
        {"drag 2 mc2", "does not hold item 2"},
        {"view zoom1", "no way"},
        {"until cong", "waited a minute"},
        {"view main1\n back\n tap mc6", "is in the way"},
        {"back\n press mc6\n release\n tap mc2", "input is off"},
    };
    for (const auto& [script, reason] : cases)
        EXPECT_THAT(refusal(script), HasSubstr(reason)) << script;
}

TEST_F(GameTest, KillKeepsEveryStepThatWasShownAndTheCalendarRunsOn) {
    setup.fromLevel = 1;
    play("enter 1\n tap mc1\n expect puzzle1 1\n wait 30000");
    const auto before = device().wallClock();
    play("kill");
    EXPECT_EQ(state()["time"], 0);
    EXPECT_EQ(device().wallClock(), before);
    // The second item is still in the air.
    play("enter 1\n expect puzzle1 1\n holds 1\n press mc6\n release\n wait 100\n kill\n enter 1\n holds 1");
}

TEST_F(GameTest, TheGameHoldsItsStorageThroughKillsAndClearsWhatWritesCutShortLeft) {
    setup.fromLevel = 1;
    setup.prepare = [](const std::filesystem::path& storage) {
        DirectoryFiles(storage).replace("QuillMoor.conf.new-AbC123", "part of a write");
    };
    play("kill\n enter 1\n kill");
    EXPECT_FALSE(DirectoryFiles(device().options().storage).exists("QuillMoor.conf.new-AbC123"));
    try {
        const Device second(device().options(), std::chrono::system_clock::now());
        ADD_FAILURE() << "two games on one storage";
    } catch (const FileError& error) {
        EXPECT_THAT(error.what(), HasSubstr("another game is using"));
    }
}

TEST(DriverProgram, StandardInputGoesOnAfterAFailureAndIsClosedLikeAWindow) {
    const ScratchDirectory storage;
    Process driver({builtProgram("quillmoor-drive"), "--storage", storage.path(), "--from-level", "1"});
    const auto ask = [&](const std::string& lines) {
        driver.write(lines + "\n");
        return decodeJson(driver.readLine()).asRecord();
    };
    EXPECT_EQ(ask("\n# a comment\nexpect totalCoins 7")["ok"], false);
    EXPECT_EQ(ask("enter 1")["ok"], true);
    ask("state");
    ask("tap mc1");
    const Record state = ask("state");
    EXPECT_EQ(state["view"], "main1");
    EXPECT_EQ(state["items"], List::of({1}));
    EXPECT_EQ(state["sounds"], List::of({"collect_1"}));
    ask("shot " + (storage.path() / "screen.png").string());
    EXPECT_EQ(driver.finish().status, 0);

    EXPECT_THAT(DirectoryFiles(storage.path()).read("screen.png").value(), testing::StartsWith("\x89PNG"));
    Session({.options{.storage = storage.path()}}).play("enter 1\n holds 1");
}

TEST(DriverProgram, AScriptStopsAtItsFirstFailureAndAHeadStartSparesOldSaves) {
    const ScratchDirectory storage;
    DirectoryFiles(storage.path()).replace("script", "wait 10\ntap nothing\nwait 10\n");
    Words command{builtProgram("quillmoor-drive"), "--storage", storage.path(), storage.path() / "script"};
    const auto [status, output] = Process(command).finish();
    EXPECT_EQ(status, 1);
    EXPECT_THAT(splitCommands(output),
                ElementsAre(R"({"ok": true})", HasSubstr(R"({"ok": false, "error": )")));

    command.push_back("--from-level=3");
    EXPECT_THAT(Process(command).finish().output, HasSubstr("empty storage"));
}

TEST(Route, AStageKeepsTheWayOfTheOneBeforeUntilItNamesItsOwn) {
    const Route route = Route::parse(1, R"(
        view main1
        open 4
        drag 5 imc1
        expect ipuzzle1 1
        expect timeCount 9
        holds 4
        tap imc1.mc
        expect ipuzzle1 2
        view main2
        expect seen true)");
    Words stages;
    for (const RouteStage& stage : route.stages)
        stages.push_back(stage.view + "/" + stage.item + "/" + joined(stage.actions) + "/" + stage.name());
    EXPECT_THAT(stages, ElementsAre("main1/4/drag 5 imc1/ipuzzle1 1", "main1/4/tap imc1.mc/ipuzzle1 2",
                                    "main2///seen true"));
    EXPECT_THROW(Route::parse(1, "view main1\n tap mc1"), Failure);
    EXPECT_THROW(Route::parse(1, "tap mc1\n expect puzzle1 1"), Failure);
}

} // namespace
} // namespace qm::drive

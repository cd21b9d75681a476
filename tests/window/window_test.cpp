#include "drive/route.hpp"
#include "platform/files/directory_files.hpp"
#include "platform/record/encoding.hpp"
#include "process.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <thread>

namespace qm::drive {
namespace {

using testing::HasSubstr;

/// An X server of the test's own, without a GPU or a window manager, and a storage directory.
class RealWindow : public testing::Test {
protected:
    Words onDisplay(const Words& command) const {
        Words words{"env", "-u", "WAYLAND_DISPLAY", "DISPLAY=:" + display_, "SDL_AUDIODRIVER=dummy"};
        words.insert(words.end(), command.begin(), command.end());
        return words;
    }
    Words game(const Words& options = {}) const {
        Words words{builtProgram("quillmoor"), "--storage", storage.path()};
        words.insert(words.end(), options.begin(), options.end());
        return onDisplay(words);
    }
    std::string xdotool(const std::string& arguments) const {
        const auto [status, output] =
            Process(onDisplay(splitWords("timeout 30 xdotool " + arguments))).finish();
        EXPECT_EQ(status, 0) << arguments << ": " << output;
        return output;
    }

    /// Moves the game's window into the corner at this size, and replays the driver's gestures in it with the
    /// mouse, on the stage shown `scale` times its size and `offset` in from the window's corner.
    void play(const Words& gestures, Point window = {stageWidth, stageHeight}, Point offset = {},
              double scale = 1) const {
        const std::string id = splitWords(xdotool("search --sync --onlyvisible --name Quillmoor")).at(0);
        xdotool("windowmove " + id + " 0 0 windowsize --sync " + id + " " + toWords(window));
        for (const std::string& gesture : gestures) {
            const Words words = splitWords(gesture);
            if (words[0] == "wait")
                std::this_thread::sleep_for(Duration{toCount(words[1])});
            else if (words[0] == "release")
                xdotool("mouseup 1");
            else
                xdotool("mousemove " +
                        toWords({offset.x + std::round(toCount(words[1]) * scale),
                                 offset.y + std::round(toCount(words[2]) * scale)}) +
                        (words[0] == "press" ? " mousedown 1" : ""));
        }
    }
    /// As when the X server ends, or the connection to a remote one breaks.
    void dropDisplay() const { server_.signal(SIGKILL); }

    ScratchDirectory storage;

private:
    std::string readDisplayNumber() const {
        for (std::string line; !(line = server_.readLine()).empty();)
            if (const Words words = splitWords(line); words.size() == 1 && toNumber(words[0]))
                return words[0];
        throw std::runtime_error("Xvfb did not start");
    }

    Process server_{
        {"Xvfb", "-displayfd", "1", "-screen", "0", "1600x900x24", "-nolisten", "tcp", "-noreset"}};
    std::string display_ = readDisplayNumber();
};

// A real machine takes time to load, which the waits allow for.
constexpr std::string_view intoLevel1 =
    "until Title\n wait 4000\n tap start_mc\n tap skipbtn\n tap lpan.a1\n until start\n wait 3000\n enter 1";

/// The bare gestures with which the driver finishes level 1 from a first launch, without its optional tiles.
Words gesturesOfLevel1() {
    Session session;
    session.play(intoLevel1);
    for (const RouteStage& stage : Route::of(1).stages)
        if (stage.view != "zoom10")
            session.play(joined(stage.lines, "\n"));
    session.play("finish");
    return session.device().takeJournal();
}

// The window is wider than the stage: it is shown 1120 by 630, 160 pixels in from the left.
TEST_F(RealWindow, Level1IsFinishedWithTheMouseInAWindowOfAnotherShapeAndSigtermSaves) {
    const Words gestures = gesturesOfLevel1();
    Process quillmoor(game());
    play(gestures, {1440, 630}, {160, 0}, 0.875);

    quillmoor.signal(SIGTERM);
    const auto [status, output] = quillmoor.finish();
    EXPECT_EQ(status, 0);
    EXPECT_THAT(output, testing::Not(HasSubstr("quillmoor:")));
    const Record saved = decodeAmf3(DirectoryFiles(storage.path()).read("QuillMoor.conf").value()).asRecord();
    EXPECT_TRUE(saved["completed"].asRecord().has("Game1")) << encodeJson(saved);
    EXPECT_TRUE(saved.has("currarr")) << "only deactivation writes this key";
}

TEST_F(RealWindow, FullscreenFillsTheScreenAlsoWithoutAWindowManager) {
    Process quillmoor(game({"--fullscreen"}));
    const std::string window = splitWords(xdotool("search --sync --onlyvisible --name Quillmoor")).at(0);
    std::this_thread::sleep_for(1s);
    EXPECT_THAT(xdotool("getwindowgeometry " + window),
                HasSubstr("Position: 0,0 (screen: 0)\n  Geometry: 1600x900"));
    quillmoor.signal(SIGTERM);
    EXPECT_EQ(quillmoor.finish().status, 0);
}

/// The names of the options that the program's --help lists.
std::vector<std::string> optionsOf(const std::string& program) {
    const auto [status, help] = Process({program, "--help"}).finish();
    EXPECT_EQ(status, 0) << help;
    std::vector<std::string> names;
    for (std::string word : splitWords(help))
        if (word.starts_with("--") || word.starts_with("-h,")) {
            word = word.substr(word.find("--"));
            names.push_back(word.substr(0, word.find_first_of("=[")));
        }
    return names;
}

/// However the game is ended, a step that it showed three seconds before is kept.
enum class Ending { sigkill, sighup, displayLost };

class Ended : public RealWindow, public testing::WithParamInterface<Ending> {};

TEST_P(Ended, ThreeSecondsAfterTheRodWasTakenTheRodIsKept) {
    Session rehearsal;
    rehearsal.play(std::string(intoLevel1) + "\n tap mc1\n expect puzzle1 1");
    Process quillmoor(game());
    play(rehearsal.device().takeJournal());
    std::this_thread::sleep_for(3s);

    GetParam() == Ending::displayLost ? dropDisplay()
                                      : quillmoor.signal(GetParam() == Ending::sigkill ? SIGKILL : SIGHUP);
    const auto [status, output] = quillmoor.finish();
    const Record saved = decodeAmf3(DirectoryFiles(storage.path()).read("QuillMoor.conf").value()).asRecord();
    switch (GetParam()) {
    case Ending::sigkill: EXPECT_EQ(status, -1); break;
    case Ending::sighup:
        EXPECT_EQ(status, 0);
        EXPECT_EQ(output, "");
        EXPECT_TRUE(saved.has("currarr")) << "only deactivation writes this key";
        break;
    case Ending::displayLost:
        EXPECT_EQ(status, 1);
        EXPECT_THAT(output, HasSubstr("quillmoor: the display has gone away\n"));
        EXPECT_TRUE(saved.has("currarr")) << "only deactivation writes this key";
        break;
    }

    drive::Setup later;
    later.options.storage = storage.path();
    later.options.services = false;
    later.wallClock = std::chrono::system_clock::now();
    Session(later).play("enter 1\n expect puzzle1 1\n holds 1");
}

std::string nameOf(const testing::TestParamInfo<Ending>& info) {
    constexpr std::array<const char*, 3> names{"Sigkill", "Sighup", "DisplayLost"};
    return names.at(static_cast<std::size_t>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Anyhow, Ended, testing::Values(Ending::sigkill, Ending::sighup, Ending::displayLost),
                         nameOf);

TEST_F(RealWindow, TheInstalledGameStartsFromAnywhereAndItsDesktopEntryNamesIt) {
    const ScratchDirectory prefix;
    const std::string build = std::filesystem::path(QUILLMOOR_PACKAGES).parent_path();
    const auto [installed, log] =
        Process({QUILLMOOR_CMAKE, "--install", build, "--prefix", prefix.path()}).finish();
    ASSERT_EQ(installed, 0) << log;

    const std::filesystem::path share = prefix.path() / "share";
    const auto [valid, complaints] =
        Process({"desktop-file-validate", share / "applications/quillmoor.desktop"}).finish();
    EXPECT_EQ(valid, 0) << complaints;
    const std::string entry = DirectoryFiles(share / "applications").read("quillmoor.desktop").value_or("");
    const std::string program = prefix.path() / "bin/quillmoor";
    EXPECT_THAT(entry, HasSubstr("\nExec=\"" + program + "\"\n"));
    EXPECT_THAT(entry, HasSubstr("\nIcon=quillmoor\n"));
    for (const char* icon : {"scalable/apps/quillmoor.svg", "48x48/apps/quillmoor.png"})
        EXPECT_TRUE(std::filesystem::exists(share / "icons/hicolor" / icon)) << icon;

    // The software centre's entry, offline: its pictures are on the game's page.
    const std::filesystem::path metainfo = share / "metainfo/com.example.quillmoor.metainfo.xml";
    const auto [accepted, faults] = Process({"appstreamcli", "validate", "--no-net", metainfo}).finish();
    EXPECT_EQ(accepted, 0) << faults;
    EXPECT_THAT(DirectoryFiles(metainfo.parent_path()).read(metainfo.filename().string()).value_or(""),
                HasSubstr("<launchable type=\"desktop-id\">quillmoor.desktop</launchable>"));
    // The manual page, without a warning from the typesetter, describes every option that --help lists.
    const std::filesystem::path manual = share / "man/man6/quillmoor.6";
    const auto [typeset, warnings] = Process({"groff", "-man", "-ww", "-z", manual}).finish();
    EXPECT_EQ(typeset, 0);
    EXPECT_EQ(warnings, "");
    const auto [shown, page] = Process({"groff", "-man", "-Tascii", "-P-bcu", manual}).finish();
    EXPECT_EQ(shown, 0);
    const std::vector<std::string> options = optionsOf(prefix.path() / "bin/quillmoor");
    EXPECT_GT(options.size(), 20U);
    for (const std::string& option : options)
        EXPECT_THAT(page, testing::ContainsRegex("\n +(-h, )?" + option + "[ \n]")) << "as a heading";

    // From another directory, with no packages beside the program: only those under share/ can be found.
    Process quillmoor(
        onDisplay({"sh", "-c", "cd / && exec \"$0\" --storage \"$1\"", program, storage.path()}));
    xdotool("search --sync --onlyvisible --name Quillmoor");
    // A game without its packages gives up within a tenth of a second, before it saves anything.
    std::this_thread::sleep_for(3s);
    quillmoor.signal(SIGTERM);
    const auto [status, output] = quillmoor.finish();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(output, "");
    EXPECT_TRUE(DirectoryFiles(storage.path()).read("QuillMoor.conf")) << "the settings are saved on leaving";
}

TEST_F(RealWindow, ASecondGameOnTheSameStorageSaysSoAndEnds) {
    DirectoryFiles(storage.path()).replace("QuillMoor.conf.new-AbC123", "part of a write");
    Process first(game());
    xdotool("search --sync --onlyvisible --name Quillmoor");
    EXPECT_FALSE(DirectoryFiles(storage.path()).exists("QuillMoor.conf.new-AbC123"));

    const auto [status, output] = Process(game()).finish();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(output, "quillmoor: another game is using " + storage.path().string() + "\n");
    first.signal(SIGTERM);
    EXPECT_EQ(first.finish().status, 0);
}

TEST_F(RealWindow, WhatCannotStartSaysWhyAndFails) {
    const ScratchDirectory damaged;
    DirectoryFiles(damaged.path()).replace("main.qmp", "not an archive");
    const std::string program = builtProgram("quillmoor");
    const std::pair<Words, const char*> cases[] = {
        {{"env", "-i", program, "--storage", storage.path()}, "no display"},
        {onDisplay({program, "--storage", "/dev/null/saves"}), "/dev/null"},
        {game({"--packages", storage.path()}), "main"},
        {game({"--packages", damaged.path()}), "main"},
    };
    for (const auto& [command, message] : cases) {
        const auto [status, output] = Process(command).finish();
        EXPECT_GT(status, 0) << joined(command);
        EXPECT_THAT(output, HasSubstr(message));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << "one line: " << output;
    }
    const auto [status, output] = Process(game({"--no-such-option"})).finish();
    EXPECT_GT(status, 0);
    EXPECT_THAT(output, HasSubstr("--no-such-option"));
}

} // namespace
} // namespace qm::drive

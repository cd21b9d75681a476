#include "drive/route.hpp"
#include "platform/files/directory_files.hpp"
#include "platform/record/encoding.hpp"
#include "process.hpp"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <map>
#include <random>
#include <thread>

namespace qm::drive {
namespace {

/// A storage directory with level 1 under way, for the game to work on in processes of its own.
class NothingLost : public testing::Test {
protected:
    NothingLost() {
        drive::Setup first = setup();
        first.fromLevel = 1;
        Session(first).play("enter 1\n tap mc1\n background");
    }

    drive::Setup setup() const {
        drive::Setup plain;
        plain.options.storage = storage.path();
        plain.options.services = false;
        plain.wallClock = std::chrono::system_clock::now(); // as in those processes
        return plain;
    }

    Words game() const {
        return {builtProgram("quillmoor-drive"), "--storage", storage.path(), "--no-services"};
    }

    /// What a new start finds: the same progress as ever, and on the level's clock this many seconds.
    int secondsAtTheNextStart() const {
        Session session(setup());
        session.play("until Title\n tap start_mc\n tap lpan.a1\n until start\n expect puzzle1 1\n expect "
                     "totalCoins 100");
        for (const std::string& file : DirectoryFiles(storage.path()).list(""))
            EXPECT_THAT(file, testing::Not(testing::HasSubstr("damaged")));
        return session.device().levelRecord()["timeCount"].asInt();
    }

    ScratchDirectory storage;
};

int killsWanted() {
    const char* depth = std::getenv("QUILLMOOR_CHECKS");
    return !depth || depth == std::string_view("share") ? 25 : depth == std::string_view("all") ? 1000 : 5;
}

TEST_F(NothingLost, AKillInTheMidstOfSavingLeavesTheOldStateOrTheNew) {
    // Each round adds a second to the level's clock and saves both files.
    const std::string round = "wait 1000\n background\n foreground\n press continu\n release\n";
    constexpr int answersToARound = 5;
    constexpr int answersUntilSaved = 2;
    constexpr int rounds = 400;
    std::mt19937 random(1);

    for (int kill = 0, kills = killsWanted(); kill < kills; ++kill) {
        Process process(game());
        process.write("enter 1\n background\n foreground\n press continu\n release\n state\n");
        std::string answer;
        for (int line = 0; line < 6; ++line)
            answer = process.readLine();
        const int before = decodeJson(answer).asRecord()["record"].asRecord()["timeCount"].asInt();

        std::string script;
        for (int i = 0; i < rounds; ++i)
            script += round;
        process.write(script);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
        process.signal(SIGKILL);

        int answers = 0;
        for (; (answer = process.readLine()).find('}') != answer.npos; ++answers)
            ASSERT_THAT(answer, testing::HasSubstr("true"));
        ASSERT_LT(answers, rounds * answersToARound) << "it had stopped saving before the kill";
        const int saved = before + (answers + answersToARound - answersUntilSaved) / answersToARound;
        ASSERT_THAT(secondsAtTheNextStart(), testing::AnyOf(saved, saved + 1)) << "kill " << kill;
    }
}

TEST_F(NothingLost, OnAFullDiskTheGamePlaysOnAndTheLastGoodSaveStays) {
    const int before = secondsAtTheNextStart();
    Words withoutRoom{"sh", "-c", R"(trap "" XFSZ; ulimit -f 0; exec "$@")", "sh"};
    std::ranges::copy(game(), std::back_inserter(withoutRoom));

    Process process(withoutRoom);
    const Route route = Route::of(1);
    std::string script = "enter 1\n";
    for (const RouteStage& stage : route.stages)
        if (stage.counter != "puzzle1")
            script += joined(stage.lines, "\n") + "\n";
    process.write(script + "finish\n expect completed.Game1 true\n");
    const auto [status, output] = process.finish();
    EXPECT_EQ(status, 0);
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("\"ok\": false")));

    EXPECT_EQ(secondsAtTheNextStart(), before);
}

/// Whether this machine lets a process see a directory through a mount of its own.
bool canMountPrivately() {
    return std::system("unshare --user --map-root-user --mount true >/dev/null 2>&1") == 0;
}

/// Runs the game of its arguments on a mount of its own of the storage that follows, which turns read-only
/// at SIGUSR1.
constexpr const char* mountTurningReadOnly = R"(
    storage=$1; shift
    mount --bind "$storage" "$storage" || exit 99
    trap 'until mount -o remount,bind,ro "$storage"; do sleep 0.01; done; echo read-only >&2' USR1
    exec 3<&0
    "$@" <&3 3<&- &
    while wait $!; status=$?; kill -0 $! 2>/dev/null; do :; done
    exit $status)";

std::map<std::string, std::string> contents(const DirectoryFiles& files) {
    std::map<std::string, std::string> all;
    for (const std::string& name : files.list(""))
        all[name] = files.read(name).value_or("");
    return all;
}

TEST_F(NothingLost, OnADiskThatTurnsReadOnlyTheGamePlaysOnAndTheLastGoodSaveStays) {
    if (!canMountPrivately())
        GTEST_SKIP() << "this machine lets no process mount a directory of its own";
    Words onItsOwnMount{"unshare", "--user", "--map-root-user", "--mount", "sh", "-c", mountTurningReadOnly};
    onItsOwnMount.insert(onItsOwnMount.end(), {"sh", storage.path()});
    std::ranges::copy(game(), std::back_inserter(onItsOwnMount));

    const Route route = Route::of(1);
    const std::size_t half = route.stages.size() / 2;
    std::string firstHalf = "enter 1\n", secondHalf;
    for (std::size_t stage = 0; stage < route.stages.size(); ++stage)
        if (route.stages[stage].counter != "puzzle1")
            (stage < half ? firstHalf : secondHalf) += joined(route.stages[stage].lines, "\n") + "\n";

    Process process(onItsOwnMount);
    process.write(firstHalf + "state\n");
    for (std::string line; (line = process.readLine()).find("timeCount") == line.npos;)
        ASSERT_FALSE(line.empty()) << "the game ended before it was asked for its state";
    process.signal(SIGUSR1);
    for (std::string line; (line = process.readLine()).find("read-only") == line.npos;)
        ASSERT_FALSE(line.empty()) << "the storage never turned read-only";
    const auto saved = contents(DirectoryFiles(storage.path()));

    process.write(secondHalf + "finish\n expect completed.Game1 true\n");
    const auto [status, output] = process.finish();
    EXPECT_EQ(status, 0);
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("\"ok\": false")));

    EXPECT_THAT(output, testing::HasSubstr("Read-only file system")) << "it saved nothing after the change";
    EXPECT_EQ(contents(DirectoryFiles(storage.path())), saved);
    EXPECT_GT(secondsAtTheNextStart(), 0);
}

} // namespace
} // namespace qm::drive

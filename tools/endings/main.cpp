// quillmoor-endings LEVEL SIGNAL RUNS [SEED]: plays a level of build/quillmoor in a real window with the
// mouse, ends the game by SIGNAL (KILL, HUP or TERM) at a random moment of its play, and checks with the
// driver that each stage of the level's route that the screen had shown done for a second still holds.
// Each run takes the level up where the one before left it, until the route is done and a new game begins.
// The window is on $DISPLAY, which should be 1280 by 720. Prints one JSON object.

#include "drive/entering.hpp"
#include "drive/failure.hpp"
#include "drive/route.hpp"
#include "drive/words.hpp"
#include "platform/process.hpp"
#include "platform/record/encoding.hpp"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace qm::drive {
namespace {

using Clock = std::chrono::steady_clock;

/// A real machine loads and rasterises more slowly than the driver's clock runs.
constexpr Duration slackAfterTitle = 1s;
constexpr Duration slackAfterEntering = 1500ms;
constexpr Duration slackAfterStage = 300ms;
/// How much play a run rehearses, at most: the end comes within it.
constexpr Duration horizon = 10s;
/// What the screen has shown this long before the end must be on the disk.
constexpr Duration shownFor = 1s;

struct Rehearsal {
    Words entering;                ///< from the launch into the level
    std::vector<std::size_t> done; ///< the stages that were done already
    std::vector<std::size_t> next; ///< those that follow, up to the horizon
    std::vector<Words> stages;     ///< the gestures of each of those
    Duration play{};               ///< their length, on the driver's clock
};

Setup setupFor(const std::filesystem::path& storage, int fromLevel) {
    Setup setup;
    setup.fromLevel = fromLevel;
    setup.options.storage = storage;
    setup.options.services = false;
    setup.wallClock = std::chrono::system_clock::now();
    return setup;
}

Duration lengthOf(const Words& gestures) {
    Duration length{};
    for (const std::string& gesture : gestures)
        if (gesture.starts_with("wait "))
            length += Duration{toCount(splitWords(gesture)[1])};
    return length;
}

/// A copy of the storage, for the driver to play on without changing it.
void copyTo(const std::filesystem::path& storage, const std::filesystem::path& copy) {
    for (const auto& entry : std::filesystem::directory_iterator(storage))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), copy / entry.path().filename());
}

/// Plays in the driver what the real game will be given, from the state that the storage holds.
Rehearsal rehearse(const Route& route, const std::filesystem::path& storage) {
    const ScratchDirectory copy;
    copyTo(storage, copy.path());
    Session session(setupFor(copy.path(), 0));
    Rehearsal rehearsal;
    session.play("until Title\n wait " + std::to_string(slackAfterTitle.count()) + "\n " + route.enter());
    for (std::size_t stage = 0; stage < route.stages.size(); ++stage)
        if (route.stages[stage].isReached(session.driver()))
            rehearsal.done.push_back(stage);
    rehearsal.entering = session.device().takeJournal();
    takeUp(session, route, [&](std::size_t stage) {
        Words gestures = session.device().takeJournal();
        if (rehearsal.play >= horizon)
            return;
        rehearsal.play += lengthOf(gestures) + slackAfterStage;
        rehearsal.next.push_back(stage);
        rehearsal.stages.push_back(std::move(gestures));
    });
    return rehearsal;
}

void xdotool(const std::string& arguments) {
    if (std::system(("timeout 30 xdotool " + arguments + " >/dev/null 2>&1").c_str()) != 0)
        throw std::runtime_error("xdotool " + arguments + " failed");
}

pid_t launch(const std::filesystem::path& storage, const std::filesystem::path& log) {
    const std::string game = std::filesystem::path(QUILLMOOR_PACKAGES).parent_path() / "quillmoor";
    const pid_t child = fork();
    if (child == 0) {
        const int output = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("WAYLAND_DISPLAY");
        execl(game.c_str(), game.c_str(), "--storage", storage.c_str(), "--no-services", nullptr);
        _exit(127);
    }
    return child;
}

/// The exit status, -SIGNAL after one, or nothing if the game has not ended in time.
std::optional<int> awaitEnd(pid_t game) {
    for (int tries = 0; tries < 300; ++tries) {
        int status = 0;
        if (waitpid(game, &status, WNOHANG) == game)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        std::this_thread::sleep_for(50ms);
    }
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    return std::nullopt;
}

/// Replays gestures with the mouse until `end`, on the driver's clock from the start of play, has come.
class Replay {
public:
    explicit Replay(Duration end) : end_(end) {}

    /// Says whether they were all made before the end.
    bool play(const Words& gestures, bool timed) {
        for (const std::string& gesture : gestures) {
            const Words words = splitWords(gesture);
            if (words[0] == "wait" && !sleep(Duration{toCount(words[1])}, timed))
                return false;
            if (words[0] == "release")
                xdotool("mouseup 1");
            else if (words[0] == "press" || words[0] == "move")
                xdotool("mousemove " + words[1] + " " + words[2] +
                        (words[0] == "press" ? " mousedown 1" : ""));
        }
        return true;
    }
    bool sleep(Duration length, bool timed) {
        const Duration left = end_ - played_;
        if (timed && left <= length) {
            std::this_thread::sleep_for(left);
            return false;
        }
        std::this_thread::sleep_for(length);
        played_ += timed ? length : 0ms;
        return true;
    }

private:
    Duration end_;
    Duration played_{};
};

int signalNamed(const std::string& name) {
    if (name == "KILL")
        return SIGKILL;
    if (name == "HUP")
        return SIGHUP;
    if (name == "TERM")
        return SIGTERM;
    throw std::runtime_error("SIGNAL is KILL, HUP or TERM");
}

int run(int level, const std::string& signalName, int runs, unsigned seed) {
    const int signal = signalNamed(signalName);
    const Route route = Route::of(level);
    std::mt19937 random(seed);

    int checked = 0;
    int lost = 0;
    int hung = 0;
    int games = 1;
    Record statuses;
    List losses;
    List unrehearsed;
    auto storage = std::make_unique<ScratchDirectory>();
    writeHeadStart(storage->path(), level);
    for (int attempt = 0; attempt < runs;) {
        Rehearsal rehearsal;
        try {
            rehearsal = rehearse(route, storage->path());
        } catch (const Failure& failure) { // the driver cannot take the route up from there
            unrehearsed.append("game " + std::to_string(games) + ": " + failure.what());
        }
        if (rehearsal.next.empty()) { // the route is done, or cannot be taken up: a new game
            storage = std::make_unique<ScratchDirectory>();
            writeHeadStart(storage->path(), level);
            ++games;
            continue;
        }
        ++attempt;
        const std::filesystem::path log = storage->path().string() + ".log";
        const pid_t game = launch(storage->path(), log);
        xdotool("search --sync --onlyvisible --name Quillmoor windowmove %1 0 0");

        const Duration end{std::uniform_int_distribution<Duration::rep>(0, rehearsal.play.count())(random)};
        Replay replay(end);
        replay.play(rehearsal.entering, false);
        replay.sleep(slackAfterEntering, false);
        std::vector<Clock::time_point> shown;
        for (const Words& stage : rehearsal.stages) {
            if (!replay.play(stage, true) || !replay.sleep(slackAfterStage, true))
                break;
            shown.push_back(Clock::now());
        }
        const Clock::time_point ended = Clock::now();
        kill(game, signal);
        const auto status = awaitEnd(game);
        hung += !status;
        const std::string key = status ? std::to_string(*status) : "hung";
        statuses.set(key, statuses[key].asInt() + 1);

        std::vector<std::size_t> required = rehearsal.done;
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (ended - shown[i] >= shownFor)
                required.push_back(rehearsal.next[i]);
        const ScratchDirectory copy;
        copyTo(storage->path(), copy.path());
        Session check(setupFor(copy.path(), 0));
        check.play(route.enter());
        for (const std::size_t stage : required) {
            ++checked;
            if (!route.stages[stage].isReached(check.driver())) {
                ++lost;
                losses.append("game " + std::to_string(games) + ", run " + std::to_string(attempt) +
                              ": `expect " + route.stages[stage].name() + "` no longer holds; ended " +
                              std::to_string(end.count()) + " ms into the run's play");
            }
        }
        std::filesystem::remove(log);
    }

    const Record answer = Record::of({{"level", level},
                                      {"signal", signalName},
                                      {"runs", runs},
                                      {"games", games},
                                      {"stages_checked", checked},
                                      {"stages_lost", lost},
                                      {"not_ended", hung},
                                      {"exit_statuses", statuses},
                                      {"losses", losses},
                                      {"unrehearsed", unrehearsed}});
    std::cout << encodeJson(answer) << '\n';
    return lost == 0 && hung == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace qm::drive

int main(int count, char** arguments) try {
    qm::shareOneHeapBetweenThreads();
    if (count < 4 || count > 5) {
        std::cerr << "usage: quillmoor-endings LEVEL KILL|HUP|TERM RUNS [SEED]\n";
        return 2;
    }
    return qm::drive::run(std::stoi(arguments[1]), arguments[2], std::stoi(arguments[3]),
                          count == 5 ? static_cast<unsigned>(std::stoul(arguments[4])) : 1);
} catch (const std::exception& error) {
    std::cerr << "quillmoor-endings: " << error.what() << '\n';
    return 1;
}

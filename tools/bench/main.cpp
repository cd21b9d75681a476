// Plays every level's route with painting on, and prints the speed figures; see docs/testing.md.

#include "drive/player.hpp"
#include "drive/route.hpp"
#include "platform/display/renderer.hpp"
#include "platform/display/stage_state.hpp"
#include "platform/files/directory_files.hpp"
#include "platform/package/package.hpp"
#include "platform/paint/yardsticks.hpp"
#include "platform/process.hpp"
#include "platform/record/encoding.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>

namespace qm::drive {
namespace {

using Work = std::function<void()>;

double millisecondsFor(const Work& work) {
    const auto began = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

class Samples {
public:
    void add(double value) { values_.insert(std::ranges::upper_bound(values_, value), value); }
    double percentile(double percent) const {
        return values_.at(static_cast<std::size_t>(std::ceil(double(values_.size()) * percent / 100)) - 1);
    }
    double greatest() const { return percentile(100); }
    std::size_t size() const { return values_.size(); }

private:
    std::vector<double> values_;
};

double medianMillisecondsFor(const Work& work) {
    Samples samples;
    for (int i = 0; i < 9; ++i)
        samples.add(millisecondsFor(work));
    return samples.percentile(50);
}

/// A line of the kernel's account of this process, such as "VmRSS:".
double megabytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (double kilobytes = 0; word == name && status >> kilobytes)
            return kilobytes / 1024;
    throw Failure("the system does not tell " + name);
}

/// Times each turn of the game together with the painting that follows it.
class Stopwatch {
public:
    enum class Pace {
        human,   ///< paints every frame, and gives the work ahead its real time
        headlong ///< paints only new views, so that the next comes before anything is ready
    };

    Stopwatch(Device& device, Pace pace) : device_(device), pace_(pace) {
        device.aroundTurn = [this](const Work& turn) { time(turn); };
    }
    ~Stopwatch() {
        device_.aroundTurn = nullptr;
        nameSlowFrames();
    }

    Samples frames;
    Samples dragFrames; ///< of those, the ones in which something followed the pointer throughout
    Samples viewChanges;
    Samples levelLoads;

private:
    static constexpr Duration glance = 500ms;
    static constexpr double frameMilliseconds = 1000.0 / framesPerSecond;
    static constexpr double frameAim = 4;

    /// The frames of one view that missed the aim, and the worst of them.
    struct SlowFrames {
        int count = 0;
        double worst = 0;
        double worstPaint = 0;
        Rect worstBox;
    };

    void time(const Work& turn) {
        // The virtual clock outruns the threads that work ahead, so they are given their time here.
        if (pace_ == Pace::human && device_.stage().now() - lastPause_ >= glance) {
            device_.renderer().finishPreparing(glance - Duration(std::lround(spentSincePause_)));
            pause(true);
        }
        const std::string before = viewOf(device_);
        bool dragging = isDragging();
        bool painted = false;
        Rect box;
        double painting = 0;
        const double spent = millisecondsFor([&] {
            turn();
            if (pace_ == Pace::human || viewOf(device_) != before)
                painting = millisecondsFor([&] { box = device_.paint(); });
            painted = !box.empty();
        });
        spentSincePause_ += spent;
        dragging = dragging && isDragging();

        const std::string after = viewOf(device_);
        if (after.empty())
            return;
        if (after != before)
            viewChanged(before, after, spent);
        else if (painted) {
            frames.add(spent);
            if (dragging)
                dragFrames.add(spent);
            if (spent > frameAim)
                noteSlowFrame(after, spent, painting, box);
        }
    }

    void noteSlowFrame(const std::string& view, double spent, double painting, const Rect& box) {
        SlowFrames& slow = slowFrames_[{device_.level(), view}];
        ++slow.count;
        if (spent > slow.worst)
            slow = {slow.count, spent, painting, box};
    }

    /// On standard error, as the slow changes of view are.
    void nameSlowFrames() const {
        int count = 0;
        for (const auto& [where, slow] : slowFrames_) {
            std::cerr << "slow frames: level " << where.first << ", " << where.second << ", " << slow.count
                      << " over " << frameAim << " ms, the worst " << std::lround(slow.worst * 10) / 10.0
                      << " ms, of which painting " << std::lround(slow.worstPaint * 10) / 10.0 << " ms, "
                      << slow.worstBox.width << " by " << slow.worstBox.height << " pixels\n";
            count += slow.count;
        }
        if (frames.size() != 0)
            std::cerr << "slow frames: " << count << " of " << frames.size() << " over " << frameAim
                      << " ms\n";
    }

    bool isDragging() const { return static_cast<bool>(device_.stage().state().pointer.dragged()); }

    void viewChanged(const std::string& before, const std::string& after, double spent) {
        if (before.empty())
            levelLoads.add(spent);
        else if (hasLingered_ || pace_ == Pace::headlong)
            viewChanges.add(spent);
        if (!before.empty() && hasLingered_ && spent > frameMilliseconds)
            std::cerr << "slow: level " << device_.level() << ", " << before << " to " << after << ", "
                      << std::lround(spent) << " ms\n";
        pause(false);
    }

    void pause(bool hasLingered) {
        hasLingered_ = hasLingered;
        lastPause_ = device_.stage().now();
        spentSincePause_ = 0;
    }

    Device& device_;
    Pace pace_;
    Duration lastPause_{};
    double spentSincePause_ = 0;
    bool hasLingered_ = false; ///< in the view shown, for a `glance` at least
    std::map<std::pair<int, std::string>, SlowFrames> slowFrames_;
};

void playEveryRoute(Session& session) {
    for (const int level : routedLevels()) {
        const Route route = Route::of(level);
        session.play(route.enter() + "\n" + route.script() + route.finish);
        session.closePopups();
        session.play("tap Homebtn");
    }
}

Setup withEveryLevelOpen() {
    return {.fromLevel = routedLevels().back()};
}

/// Of the screen shown, under names that begin with `screen`.
void measureStillness(Session& session, const Record& figures, const std::string& screen) {
    constexpr Duration length = 10s;
    Device& device = session.device();
    device.paint();
    device.renderer().finishPreparing();
    int wakes = 0;
    int paints = 0;
    const std::clock_t began = std::clock();
    for (const Duration end = device.stage().now() + length; device.stage().now() < end; ++wakes) {
        device.wait(std::min(device.stage().nextWake().value_or(end), end) - device.stage().now());
        paints += !device.paint().empty();
    }
    figures.set(screen + "_cpu_percent",
                100.0 * double(std::clock() - began) / CLOCKS_PER_SEC / double(length / 1s));
    figures.set(screen + "_wakes_per_s", wakes / double(length / 1s));
    figures.set(screen + "_paints_per_s", paints / double(length / 1s));
}

/// The size of the screen that the bench paints.
struct Screen {
    int width = static_cast<int>(stageWidth);
    int height = static_cast<int>(stageHeight);

    Rect rect() const { return {0, 0, double(width), double(height)}; }
};

void measurePlay(const Screen& screen, const Record& figures) {
    Session session(withEveryLevelOpen());
    session.device().screenSize = {double(screen.width), double(screen.height)};
    session.play("until Title\nwait 5000");
    measureStillness(session, figures, "title");
    session.play("tap start_mc\nsettle");
    measureStillness(session, figures, "map");
    const Stopwatch stopwatch(session.device(), Stopwatch::Pace::human);
    playEveryRoute(session);
    figures.set("frame_p99_ms", stopwatch.frames.percentile(99));
    figures.set("drag_frame_p99_ms", stopwatch.dragFrames.percentile(99));
    figures.set("view_change_p99_ms", stopwatch.viewChanges.percentile(99));
    figures.set("level_load_max_ms", stopwatch.levelLoads.greatest());
    figures.set("peak_rss_mb", megabytes("VmHWM:"));
}

void measureHaste(const Screen& screen, const Record& figures) {
    Session session(withEveryLevelOpen());
    session.device().screenSize = {double(screen.width), double(screen.height)};
    const Stopwatch stopwatch(session.device(), Stopwatch::Pace::headlong);
    playEveryRoute(session);
    figures.set("view_change_max_ms", stopwatch.viewChanges.greatest());

    double atTenth = 0;
    for (int entry = 1; entry <= 100; ++entry) {
        session.play("enter 1");
        session.device().renderer().finishPreparing();
        if (entry == 10)
            atTenth = megabytes("VmRSS:");
        figures.set("rss_growth_mb", megabytes("VmRSS:") - atTenth);
        session.play("back\ntap exit_btn");
    }
}

void measureFloors(const Screen& screen, const Record& figures) {
    Stage scene;
    const Package package = Package::read(DirectoryFiles(QUILLMOOR_PACKAGES).read("QM_1.qmp").value());
    scene.root().add(package.getClass("gameMc")).gotoAndStop("main1");
    const Yardsticks yardsticks = yardsticksFor(scene, screen.rect());
    figures.set("floor_view_ms", medianMillisecondsFor(yardsticks.rasteriseAsOnePicture));
    figures.set("floor_frame_ms", medianMillisecondsFor(yardsticks.compositeSixtySprites));
    // A thousand tests, so the milliseconds of all are the microseconds of one.
    figures.set("hit_test_us", medianMillisecondsFor([&] {
                    for (int i = 0; i < 1000; ++i)
                        scene.clipAt({i * stageWidth / 1000, i % 10 * stageHeight / 10});
                }));
}

/// Measures in a child process while the caller goes on, so that the two phases of play take the time of
/// one. Each process holds its own memory, and so is measured alone. Call it before any thread starts.
class Alongside {
public:
    explicit Alongside(const std::function<void(const Record&)>& measure) {
        int ends[2];
        if (pipe(ends) != 0)
            throw Failure("no pipe for the child");
        child_ = fork();
        if (child_ < 0)
            throw Failure("cannot fork");
        if (child_ == 0) {
            close(ends[0]);
            int status = EXIT_SUCCESS;
            try {
                const Record figures;
                measure(figures);
                const std::string json = encodeJson(figures);
                status = write(ends[1], json.data(), json.size()) == ssize_t(json.size()) ? EXIT_SUCCESS
                                                                                          : EXIT_FAILURE;
            } catch (const std::exception& error) {
                std::cerr << "quillmoor-bench: " << error.what() << '\n';
                status = EXIT_FAILURE;
            }
            std::cerr.flush();
            _exit(status);
        }
        close(ends[1]);
        output_ = ends[0];
    }

    /// Waits for the child, and adds its figures.
    void addTo(const Record& figures) {
        std::string json;
        std::array<char, 4096> buffer{};
        for (ssize_t size; (size = read(output_, buffer.data(), buffer.size())) > 0;)
            json.append(buffer.data(), std::size_t(size));
        close(output_);
        int status = 0;
        if (waitpid(child_, &status, 0) != child_ || !WIFEXITED(status) ||
            WEXITSTATUS(status) != EXIT_SUCCESS)
            throw Failure("the measuring child failed");
        const Record found = decodeJson(json).asRecord();
        for (const auto& [name, value] : found.members())
            figures.set(name, value);
    }

private:
    pid_t child_ = -1;
    int output_ = -1;
};

/// `--size WIDTHxHEIGHT`, or nothing for the stage's own size.
Screen screenFrom(int count, char** arguments) {
    const std::vector<std::string> words(arguments + 1, arguments + count);
    Screen screen;
    if (words.empty())
        return screen;
    const auto number = [](std::string_view digits, int& into) {
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), into);
        return error == std::errc{} && end == digits.data() + digits.size() && into >= 16 && into <= 16384;
    };
    const std::string_view size = words.size() == 2 ? words[1] : "";
    const std::size_t times = size.find('x');
    if (words[0] != "--size" || times == size.npos || !number(size.substr(0, times), screen.width) ||
        !number(size.substr(times + 1), screen.height))
        throw Failure("usage: quillmoor-bench [--size WIDTHxHEIGHT]");
    return screen;
}

} // namespace
} // namespace qm::drive

int main(int count, char** arguments) try {
    qm::shareOneHeapBetweenThreads();
    const qm::drive::Screen screen = qm::drive::screenFrom(count, arguments);
    const qm::Record figures;
    qm::drive::Alongside haste([&](const qm::Record& into) { qm::drive::measureHaste(screen, into); });
    qm::drive::measurePlay(screen, figures);
    haste.addTo(figures);
    // On a quiet machine, since the aims are set against these.
    qm::drive::measureFloors(screen, figures);
    for (const auto& [name, value] : figures.members())
        figures.set(name, std::round(value.asNumber() * 100) / 100);
    std::cout << qm::encodeJson(figures) << '\n';
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "quillmoor-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}

#include "drive/device.hpp"

#include "drive/failure.hpp"
#include "drive/sight.hpp"
#include "drive/words.hpp"
#include "platform/display/renderer.hpp"
#include "platform/files/directory_files.hpp"
#include "platform/files/write_behind.hpp"
#include "platform/network/network.hpp"
#include "platform/sound/audio.hpp"
#include "shell/game_shell.hpp"

#include <iostream>
#include <utility>

namespace qm::drive {
namespace {

/// When the first frame after `now` falls due.
Duration nextFrame(Duration now) {
    constexpr Duration::rep second = 1000;
    const auto frame = now.count() * framesPerSecond / second + 1;
    return Duration{(frame * second + framesPerSecond - 1) / framesPerSecond};
}

/// The storage directory, on a disk that may fill up: then nothing can be made or written on it.
std::unique_ptr<Files> storageOn(const std::filesystem::path& path, const bool& diskFull) {
    auto directory = std::make_unique<DirectoryFiles>(path, [&diskFull](std::string_view call) {
        if (diskFull && (call == "create" || call == "write"))
            throw FileError("cannot " + std::string(call) +
                            " in the storage: no space is left on the device");
    });
    directory->requireWritable();
    return directory;
}

} // namespace

/// One run of the game with all that ends with it. It is its own speaker and operating system.
struct Device::Launch final : Audio, System {
    Launch(const Options& options, const bool& diskFull, Output& sentOut, WallTime now)
        : output(sentOut), launched(now),
          storage(storageOn(options.storage, diskFull), WriteBehind::Worker::caller),
          packages(options.packages), host{stage, *this, storage, packages, network, *this, options} {
        stage.run([&] { shell = std::make_unique<GameShell>(host); });
    }

    Channel play(const Sound& sound, double /*volume*/, int /*times*/) override {
        output.sounds.append(sound.name);
        return ++channels;
    }
    void stop(Channel /*channel*/) override {}
    void stopAll() override {}

    WallTime wallClock() const override { return launched + stage.now(); }
    void openLink(const std::string& address) override { output.links.append(address); }
    void quit() override { ended = true; }
    void fail(const std::string& message) override {
        stage.fault("the game gave up: " + message);
        ended = true;
    }
    void warn(const std::string& message) override { std::cerr << "quillmoor: " << message << '\n'; }
    void eventLogged(const Record& event) override { output.events.append(event); }

    Output& output;
    WallTime launched;
    Channel channels = 0;
    bool ended = false;
    /// Written out at the end of each act: the disk keeps up with the game, and a kill finds all on it.
    WriteBehind storage;
    DirectoryFiles packages;
    Network network;
    Stage stage;
    Host host;
    std::unique_ptr<GameShell> shell;
    std::unique_ptr<Renderer> renderer;
    Clip levelClip;
};

Device::Device(Options options, WallTime wallClock)
    : options_(std::move(options)), lock_(DirectoryFiles(options_.storage).own()),
      launch_(std::make_unique<Launch>(options_, diskFull_, output_, wallClock)) {
    writeOut();
}

Device::~Device() = default;

void Device::turn(const std::function<void()>& act) {
    const bool hadEnded = ended();
    if (!hadEnded && aroundTurn)
        aroundTurn(act);
    else if (!hadEnded)
        act();
    writeOut();
    if (const auto faults = launch_->stage.takeFaults(); !faults.empty())
        throw Failure(joined(faults, "; "));
    if (hadEnded)
        throw Failure("the game has ended");
}

void Device::writeOut() {
    launch_->storage.writeOut();
    for (const WriteBehind::Failure& failure : launch_->storage.takeFailures()) {
        launch_->warn(failure.name + " is not saved: " + failure.reason);
        if (!ended())
            launch_->stage.run([&] { launch_->shell->notSaved(failure.name); });
    }
}

void Device::press(Point point) {
    log("press " + toWords(point));
    turn([&] { launch_->stage.pointerPress(point); });
}

void Device::move(Point point) {
    log("move " + toWords(point));
    turn([&] { launch_->stage.pointerMove(point); });
}

void Device::release() {
    log("release");
    // The press may have been the game's last act.
    if (!ended())
        turn([&] { launch_->stage.pointerRelease(stage().pointer()); });
}

void Device::wait(Duration length) {
    const Duration end = stage().now() + length;
    do {
        const Duration step = std::min(nextFrame(stage().now()), end) - stage().now();
        unloggedWait_ += step;
        if (launch_->network.pending())
            launch_->network.wait(step);
        const auto frame = [&] {
            launch_->stage.advanceTo(stage().now() + step);
            if (launch_->network.pending())
                launch_->stage.run([&] { launch_->network.poll(); });
        };
        turn(frame);
    } while (stage().now() < end && !ended());
}

void Device::waitFrame() {
    wait(nextFrame(stage().now()) - stage().now());
}

void Device::backKey() {
    log("back");
    turn([&] { launch_->stage.run([&] { launch_->shell->backKey(); }); });
}

void Device::background() {
    log("background");
    turn([&] {
        launch_->stage.pointerCancel();
        launch_->stage.run([&] { launch_->shell->deactivate(); });
    });
}

void Device::foreground() {
    log("foreground");
    turn([&] { launch_->stage.run([&] { launch_->shell->activate(); }); });
}

void Device::kill() {
    log("kill");
    launch_ = std::make_unique<Launch>(options_, diskFull_, output_, wallClock());
    writeOut();
}

void Device::close() {
    if (!ended())
        background();
    launch_->ended = true;
}

void Device::fillDisk(bool full) {
    log(full ? "disk full" : "disk free");
    diskFull_ = full;
}

void Device::setWallClock(WallTime time) {
    launch_->launched = time - stage().now();
}

void Device::log(std::string command) {
    if (unloggedWait_ > 0ms)
        journal_.push_back("wait " + std::to_string(std::exchange(unloggedWait_, 0ms).count()));
    if (!command.empty())
        journal_.push_back(std::move(command));
}

std::vector<std::string> Device::takeJournal() {
    log({});
    return std::exchange(journal_, {});
}

Device::WallTime Device::wallClock() const {
    return launch_->wallClock();
}

const Stage& Device::stage() const {
    return launch_->stage;
}

bool Device::awaitsNetwork() const {
    return launch_->network.pending();
}

bool Device::ended() const {
    return launch_->ended;
}

std::string Device::screen() const {
    return launch_->shell->screen();
}

Record Device::settings() const {
    return launch_->shell->settings();
}

int Device::level() const {
    return launch_->shell->levelNumber();
}

Clip Device::levelClip() const {
    if (level() != 0 && !launch_->levelClip)
        launch_->levelClip = findVisible(stage().root(), "gameMc");
    return launch_->levelClip;
}

Record Device::levelRecord() const {
    return launch_->shell->levelRecord().value_or(Record{});
}

Output Device::takeOutput() {
    return std::exchange(output_, {});
}

Renderer& Device::renderer() {
    if (!launch_->renderer)
        launch_->renderer =
            std::make_unique<Renderer>(static_cast<int>(screenSize.x), static_cast<int>(screenSize.y));
    return *launch_->renderer;
}

Rect Device::paint() {
    return renderer().paint(launch_->stage);
}

} // namespace qm::drive

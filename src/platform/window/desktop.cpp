#include "platform/window/desktop.hpp"

#include "platform/display/renderer.hpp"
#include "platform/display/stage.hpp"
#include "platform/files/directory_files.hpp"
#include "platform/files/write_behind.hpp"
#include "platform/network/network.hpp"
#include "platform/options.hpp"
#include "platform/sound/mixer.hpp"
#include "platform/window/window.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace qm {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr Duration frameLength = Duration{1s} / framesPerSecond;
/// A mouse may report a thousand times a second; no screen shows as much.
constexpr Duration shortestTurn = 6ms;
/// A signal that arrives just before the sleep is noticed only after it.
constexpr Duration longestSleep = 1s;
/// After the process has been stopped for longer, the game goes on from where it was instead of catching up.
constexpr Duration longestStep = 3s;
/// How long the game waits at its end for the disk to take what it has saved.
constexpr std::chrono::milliseconds lastWrites = 5s;

/// Whatever ends the game, what it saved goes to the disk first, if the disk answers.
void finishWrites(WriteBehind& storage) {
    if (!storage.drain(lastWrites))
        std::cerr << "quillmoor: the disk has not taken the last saves in time\n";
    for (const WriteBehind::Failure& failure : storage.takeFailures())
        std::cerr << "quillmoor: " << failure.name << " is not saved: " << failure.reason << '\n';
}

class DesktopSystem final : public System {
public:
    std::chrono::system_clock::time_point wallClock() const override {
        return std::chrono::system_clock::now();
    }
    // SDL passes the address to the desktop's opener as one argument, with no shell between.
    void openLink(const std::string& address) override {
        if (SDL_OpenURL(address.c_str()) != 0)
            warn("cannot open " + address + ": " + SDL_GetError());
    }
    void quit() override { ended = true; }
    void fail(const std::string& message) override {
        if (!ended)
            failure = message;
        ended = true;
    }
    void warn(const std::string& message) override { std::cerr << "quillmoor: " << message << '\n'; }

    bool ended = false;
    std::optional<std::string> failure;
};

class Desktop {
public:
    Desktop(const Options& options, WriteBehind& storage, const Launcher& launch)
        : storage_(storage), window_(options.fullscreen, [this] { displayLost(); }),
          packages_(options.packages), host_{stage_,   *audio_, storage, packages_,
                                             network_, system_, options} {
        stage_.run([&] { application_ = launch(host_); });
    }

    void run() {
        while (!system_.ended) {
            paint();
            sleep();
            catchUp();
            while (const auto event = window_.nextEvent())
                if (!system_.ended)
                    handle(*event);
            for (const std::string& fault : stage_.takeFaults())
                system_.warn(fault);
            reportFailedWrites();
        }
        if (system_.failure)
            throw std::runtime_error(*system_.failure);
    }

private:
    Duration elapsed() const { return std::chrono::floor<Duration>(RealClock::now() - launched_); }

    void paint() {
        if (!active_)
            return;
        window_.fit(renderer_);
        window_.present(renderer_, renderer_.paint(stage_));
        window_.showHand(stage_.wantsHandCursor());
    }

    void sleep() {
        const Duration latest = stage_.now() + (network_.pending() ? frameLength : longestSleep);
        const Duration wake = std::min(stage_.nextWake().value_or(latest), latest);
        renderer_.useIdleTime(wake - elapsed());
        if (const Duration rest = std::min(wake, stage_.now() + shortestTurn) - elapsed(); rest > 0ms)
            SDL_Delay(static_cast<Uint32>(rest.count()));
        window_.await(wake - elapsed());
    }

    void catchUp() {
        if (const Duration lost = elapsed() - stage_.now() - longestStep; lost > 0ms)
            launched_ += lost;
        stage_.advanceTo(elapsed());
        if (network_.pending())
            stage_.run([&] { network_.poll(); });
    }

    void handle(const WindowEvent& event) {
        switch (event.kind) {
        case WindowEvent::move: stage_.pointerMove(event.position); break;
        case WindowEvent::press: stage_.pointerPress(event.position); break;
        case WindowEvent::release: stage_.pointerRelease(event.position); break;
        case WindowEvent::pointerLeft: stage_.pointerCancel(); break;
        case WindowEvent::backKey: stage_.run([&] { application_->backKey(); }); break;
        case WindowEvent::hidden: setActive(false); break;
        case WindowEvent::shown: setActive(true); break;
        case WindowEvent::close:
            // Also when minimised already: timers have run on, and this is the last chance to save.
            deactivate();
            system_.quit();
            break;
        }
    }

    /// Nothing can be shown or heard from any more, and the display's library would end the process on
    /// return: the game saves as on closing, and ends it itself.
    [[noreturn]] void displayLost() {
        system_.warn("the display has gone away");
        if (application_)
            deactivate();
        finishWrites(storage_);
        std::_Exit(EXIT_FAILURE);
    }

    void reportFailedWrites() {
        for (const WriteBehind::Failure& failure : storage_.takeFailures()) {
            system_.warn(failure.name + " is not saved: " + failure.reason);
            stage_.run([&] { application_->notSaved(failure.name); });
        }
    }

    void setActive(bool active) {
        if (active == active_)
            return;
        active_ = active;
        if (active)
            stage_.run([&] { application_->activate(); });
        else
            deactivate();
    }

    void deactivate() {
        stage_.pointerCancel();
        stage_.run([&] { application_->deactivate(); });
    }

    WriteBehind& storage_;
    Window window_;
    std::unique_ptr<Audio> audio_ = openMixer();
    DirectoryFiles packages_;
    Network network_;
    DesktopSystem system_;
    Stage stage_;
    Renderer renderer_{static_cast<int>(stageWidth), static_cast<int>(stageHeight)};
    Host host_;
    std::unique_ptr<Application> application_;
    RealClock::time_point launched_ = RealClock::now();
    bool active_ = true;
};

} // namespace

void runOnDesktop(const Options& options, const Launcher& launch) {
    auto directory = std::make_unique<DirectoryFiles>(options.storage);
    // Held until the last write is out, which the queue's end waits for.
    const FolderLock lock = directory->own();
    WriteBehind storage(std::move(directory), WriteBehind::Worker::thread);
    try {
        Desktop(options, storage, launch).run();
    } catch (...) {
        finishWrites(storage);
        throw;
    }
    finishWrites(storage);
}

} // namespace qm

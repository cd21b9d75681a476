#include "platform/window/desktop.hpp"

#include "platform/display/renderer.hpp"
#include "platform/display/stage.hpp"
#include "platform/files/directory_files.hpp"
#include "platform/network/network.hpp"
#include "platform/options.hpp"
#include "platform/sound/mixer.hpp"
#include "platform/window/window.hpp"

#include <SDL.h>

#include <algorithm>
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
    Desktop(const Options& options, Files& storage, const Launcher& launch)
        : window_(options.fullscreen),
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
    DirectoryFiles storage(options.storage);
    const FolderLock lock = storage.own();
    Desktop(options, storage, launch).run();
}

} // namespace qm

#include "shell/start_up.hpp"

#include "platform/display/stage.hpp"
#include "shell/screens/language_screen.hpp"
#include "shell/screens/title_screen.hpp"

#include <algorithm>

namespace qm {
namespace {

struct Step {
    Screen screen;
    Duration length;
    Screen next;
};

constexpr Step timedSteps[] = {
    {Screen::declaration, 1500ms, Screen::adverts}, {Screen::adverts, 2000ms, Screen::ganalytics},
    {Screen::ganalytics, 5200ms, Screen::admob},    {Screen::admob, 2000ms, Screen::promote},
    {Screen::promote, 1500ms, Screen::coremob},     {Screen::coremob, 1000ms, Screen::preloader},
};

constexpr int logoEndFrame = 35;
constexpr Duration pauseBeforeTitle = 700ms;
constexpr int lastCountedLaunch = 5;

} // namespace

StartUp::StartUp(const ShellContext& shell) : shell_(shell), timers_(shell.host.stage) {}

void StartUp::begin() {
    shell_.packages.loadMain([this] {
        shell_.timeline.start(shell_.host.stage.root().add(shell_.packages.getClass("GameShell")));
    });
}

void StartUp::showLogo() {
    const Clip logo = shell_.timeline["XOL"];
    logo.onFrame(logoEndFrame, [this, logo] {
        logo.stop();
        shell_.timeline.goTo(Screen::declaration);
    });
    logo.gotoAndPlay(2);
    shell_.timeline.prepare(Screen::declaration);
    shell_.store.readBlocks();
}

void StartUp::readSettings() {
    shell_.settings.read();
    applySavedLanguage(shell_);
    showVersion(shell_);
}

void StartUp::countLaunch() {
    if (shell_.settings[key::launchCount] == lastCountedLaunch)
        return;
    shell_.settings.add(key::launchCount, 1);
    shell_.settings.MainStorage();
}

void StartUp::timeStep(Screen step) {
    const auto* const timed = std::ranges::find(timedSteps, step, &Step::screen);
    if (timed != std::end(timedSteps))
        timers_.after(timed->length, [this, next = timed->next] { shell_.timeline.goTo(next); });
}

void StartUp::loadPackages() {
    shell_.timeline["LoaderPlay"].hide();
    shell_.packages.loadPanels([this] {
        shell_.sounds.mainplaysound();
        shell_.prepare(Screen::Title, "title_panel_mc");
        timers_.after(pauseBeforeTitle, [this] { shell_.timeline.goTo(Screen::Title); });
    });
}

} // namespace qm

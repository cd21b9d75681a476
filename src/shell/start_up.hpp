#pragma once

#include "shell/shell_context.hpp"

namespace qm {

/// The timed chain from the maker's logo to the title. No step waits for the network: a service that
/// starts with one of them has its own entry in that frame's row of `GameShell::enter`.
class StartUp {
public:
    explicit StartUp(const ShellContext& shell);

    /// Loads the main package and sets the chain going.
    void begin();

    // Entry steps. The logo goes on to the settings when it has played, the package loader to the title
    // when the panels have loaded.
    void showLogo();
    void readSettings();
    void countLaunch();
    void loadPackages();
    /// Goes on from a timed step, from the settings to the last before the loader, when its time is up.
    void timeStep(Screen step);

private:
    const ShellContext& shell_;
    Timers timers_;
};

} // namespace qm

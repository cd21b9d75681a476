#pragma once

#include "shell/shell_context.hpp"

namespace qm {

/// The timed chain from the maker's logo to the title. No step waits for the network: a service that
/// starts with one of them adds its own script to that frame.
class StartUp {
public:
    explicit StartUp(const ShellContext& shell);

    /// Loads the main package and sets the chain going.
    void begin();

private:
    void showLogo();
    void readSettings();
    void countLaunch();
    void loadPackages();

    const ShellContext& shell_;
    Timers timers_;
};

} // namespace qm

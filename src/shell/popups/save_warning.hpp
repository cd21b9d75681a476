#pragma once

#include "platform/time/timers.hpp"
#include "shell/shell_context.hpp"

namespace qm {

/// Tells the player, once a run, that their progress cannot be saved at the moment: on the plaque that
/// levels speak on, over whatever screen is shown, for a few seconds, and taking no taps.
class SaveWarning {
public:
    explicit SaveWarning(const ShellContext& shell) : shell_(shell), timers_(shell.host.stage) {}

    /// The first time, at once, or once the plaque's package is in; later times, not at all.
    void show();

private:
    void showPlaque();

    const ShellContext& shell_;
    bool due_ = false;
    Timers timers_;
};

} // namespace qm

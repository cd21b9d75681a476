#pragma once

#include "shell/shell_context.hpp"

namespace qm {

class RunningLevel;

/// Asks whether to leave the level, or the game when no level is loaded.
class ExitPanel {
public:
    ExitPanel(const ShellContext& shell, RunningLevel& level) : shell_(shell), level_(level) {}

    void open();
    /// The back key's way: closes the panel if it is open.
    void toggle();

private:
    void quitFun();

    const ShellContext& shell_;
    RunningLevel& level_;
    Clip panel_; ///< exists only while it is open
};

} // namespace qm

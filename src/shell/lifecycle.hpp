#pragma once

#include "shell/shell_context.hpp"

namespace qm {

class RunningLevel;

/// The application's time in the background, and the pause popup by which the player comes back from it.
class Lifecycle {
public:
    Lifecycle(const ShellContext& shell, RunningLevel& level) : shell_(shell), level_(level) {}

    void deActivate();
    /// Takes the pause popup away and lets level or music go on. It may come without a pause before it,
    /// as when an advert closes.
    void continueFun();

private:
    void suspend();

    const ShellContext& shell_;
    RunningLevel& level_;
};

} // namespace qm

#pragma once

#include "shell/shell_context.hpp"

namespace qm {

class LevelPage;

/// Fifty levels on four pages, with their locks and stars; and, on the first visit ever, the intro.
class LevelMap {
public:
    LevelMap(const ShellContext& shell, LevelPage& levelPage);

    /// Entry step: builds the screen anew.
    void enter();

private:
    void playIntroOnce();
    void build();
    void wireLevel(int level);
    void showProgress();
    /// The level whose button carries the marker, or 0.
    int markedLevel() const;
    void choose(int level);
    void turnPage(int step);
    Point stripPosition() const;

    const ShellContext& shell_;
    LevelPage& levelPage_;
    Timers timers_;
    Clip map_;
    Clip strip_;
    Clip lockedMessage_;
    /// Level buttons are deaf at first, so that a double tap on the way here starts nothing.
    bool startFin_ = false;
};

} // namespace qm

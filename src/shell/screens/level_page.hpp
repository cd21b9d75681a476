#pragma once

#include "shell/downloaded_levels.hpp"
#include "shell/shell_context.hpp"

namespace qm {

class RunningLevel;
struct Options;

/// The last level that there is: the bundled ones, and, with a folder to download more from, the map's.
int lastLevelOffered(const Options& options);

/// Turns a level number into a running level: the loading bar, the way home, and the retry panel.
class LevelPage {
public:
    LevelPage(const ShellContext& shell, RunningLevel& level);

    /// Entry step: builds the screen anew.
    void enter();

    /// Makes this the current level and moves to the page, from the map.
    void GameLoadfun(int level);

private:
    void gameload();
    const LevelDefinition& rules();
    void loadComple(Package package);
    void ErrorOnLoading(const std::string& reason);
    void showRetryPanel(bool shown) const;
    void goHome();

    const ShellContext& shell_;
    RunningLevel& running_;
    PackageLoader loader_;
    DownloadedLevels downloads_;
    Timers timers_;
    Clip page_;
    int level_ = 0;
};

} // namespace qm

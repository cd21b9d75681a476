#pragma once

#include "level/common_code.hpp"
#include "shell/shell_context.hpp"

namespace qm {

class LevelRoot;
struct LevelDefinition;

/// The level that is loaded, if any, from its hand-over to the return to the map. Every operation but
/// `start` is harmless when none is.
class RunningLevel {
public:
    /// How far the level had got when it was left.
    enum class Left { duringPlay, outsidePlay };

    RunningLevel(const ShellContext& shell, LevelShell& rootAccess, LevelHelp& help);

    /// Told once a level has been handed over and shows its start screen.
    std::function<void(int level)> onStarted;
    /// Told once a level has been stored and unloaded, before the map is shown.
    std::function<void(Left)> onLeft;

    bool loaded() const { return root_ != nullptr; }
    /// 0 when none is loaded.
    int number() const { return loaded() ? number_ : 0; }
    /// The level's live record.
    std::optional<Record> record() const;
    /// The effects switch in force: the level's own while one is loaded.
    bool effectsOn() const;

    void start(int number, const LevelDefinition& definition, Package package);
    void updateCoins();
    /// Stops the level and stores its progress, for the application's time in the background.
    void suspend();
    void resume();
    /// Stores and unloads the level, and returns to the map.
    void MainMenu();

private:
    void takeBackSwitches();
    /// Stores the record at the end of each turn that took a step in it, which the clock alone does not.
    void storeNewSteps();

    const ShellContext& shell_;
    CommonCode commonObj_;
    std::shared_ptr<LevelRoot> root_;
    int number_ = 0;
    std::string storedSteps_; ///< the record as last stored, but for the clock
    std::shared_ptr<void> turnWatch_;
};

} // namespace qm

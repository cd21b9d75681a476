#pragma once

#include "platform/display/clip.hpp"

#include <functional>

namespace qm {

/// The frames of the shell's clip (assets/main/shell.svg): eight start-up steps, then the screens.
enum class Screen {
    none = 0, ///< the main package has not loaded yet
    logo = 1,
    declaration = 2, ///< the settings are read
    adverts = 3,
    ganalytics = 4,
    admob = 5,
    promote = 6, ///< the launch is counted
    coremob = 7,
    preloader = 8, ///< the asset packages load
    Title = 9,
    gameselection = 11, ///< the level map
    gamePage = 12,      ///< loads and runs a level
    settingpanel = 16,
    LangBg = 17, ///< the language chooser
};

/// The application's state machine. It never plays: each move goes to one frame and runs its entry steps.
class Timeline {
public:
    /// `enter` runs the steps of a frame that has just been entered: `GameShell::enter`, the table of
    /// them all.
    explicit Timeline(std::function<void(Screen)> enter) : enter_(std::move(enter)) {}

    /// Takes the shell's clip and enters its first frame.
    void start(const Clip& root);

    const Clip& root() const { return root_; }
    /// A child of the shell's clip, which the current frame must hold.
    Clip operator[](std::string_view path) const { return root_[path]; }
    Screen screen() const { return static_cast<Screen>(root_.frame()); }

    /// The frame's entry steps have run when this returns.
    void goTo(Screen screen);
    /// Has the pictures of a frame that is likely to come next got ready in the background.
    void prepare(Screen screen) const { root_.prepare(static_cast<int>(screen)); }

private:
    Clip root_;
    std::function<void(Screen)> enter_;
};

} // namespace qm

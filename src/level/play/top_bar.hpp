#pragma once

#include "level/help_answers.hpp"
#include "level/level_context.hpp"

namespace qm {

class Play;

/// The coins, the progress bar and the buttons along the top, with the panels that they open.
class TopBar {
public:
    explicit TopBar(Play& play);

    Clip timeText() const { return bar_["timeText"]; }
    void showCoins() const;
    /// Counts the milestones reached, and saves and shows the percentage.
    void showProgress() const;

private:
    void onButton(std::string_view name, Pointer kind, void (TopBar::*action)());
    void levelobjfun();
    void WalkthroughFun();
    void pauseGame();
    void settings_fun();

    Play& play_;
    Clip bar_;
    HelpAnswers answers_;
};

} // namespace qm

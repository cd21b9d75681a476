#pragma once

#include "level/help_answers.hpp"
#include "level/level_context.hpp"
#include "level/rules/gated_timers.hpp"
#include "level/rules/hint.hpp"

#include <vector>

namespace qm {

class Play;

/// Answers the hint button: picks a hint from the view's table, has it paid for, and shows it.
class HintEngine {
public:
    explicit HintEngine(Play& play);

    void BghintFun();
    /// Asks for the hints that waited for this, in the level's order, each while its item is still held.
    void innerViewClosed();
    /// A close-up has been opened by its hot spot.
    void closeUpOpened(int spot) { HID_ = spot; }

private:
    /// These two answer whether the decision has been made.
    bool decide(const HintTable& rules);
    bool carryOut(const Hint& hint);
    bool scan();
    void askForItem(const Hint& hint);
    void markWayOut();
    void showNotice();

    /// Has the shell grant a paid hint, now or when the player has earned the coin.
    void ShowHintCheckzoom(const Hint& hint);
    void showHint(const Hint& hint);
    void showSpotInScene(const Hint& hint);

    Play& play_;
    GatedTimers gated_;
    HelpAnswers answers_;
    std::vector<Hint> deferred_; ///< one for each item
    int HID_ = 0;                ///< the spot of the close-up last opened by it, or last hinted at
};

} // namespace qm

#pragma once

#include "level/help_answers.hpp"
#include "level/level_context.hpp"
#include "level/rules/level_definition.hpp"

#include <memory>

namespace qm {

class Play;

/// One visit to a puzzle view: the board with its row of buttons, then the reward and the way back.
/// From the win or the skip on, input is off until the next view.
class PuzzleRun {
public:
    PuzzleRun(Play& play, const Puzzle& puzzle, GatedTimers& gated);

    /// A puzzle that was solved before hands on at once.
    void begin();
    /// Takes the board's listeners and the buttons away.
    void end();

private:
    void skipCount1();
    void add_skip1fun();
    void confirmSkip();
    void yes_Skip1();

    void skip();
    void solve(Duration pause, bool skipped = false);
    void playReward(bool skipped);
    void hk123();
    /// The step that lies `stages` after the solving.
    Step afterSolving(int stages) const;
    LevelHelp::Callback PuzzleSkip1Fun();

    Play& play_;
    LevelContext& context_;
    const Puzzle& puzzle_;
    const SkipRoute route_;
    GatedTimers& gated_;
    Clip clip_;
    Clip skippanels_;
    Clip puzzleSkip1_; ///< the popup that asks before a skip
    std::unique_ptr<Board> board_;
    HelpAnswers answers_;
};

} // namespace qm

#pragma once

#include "level/rules/board.hpp"
#include "levels/puzzles/swap_puzzle.hpp"

namespace qm {

struct SwapStyle {
    std::string_view prefix = "q"; ///< of the places' clips, whose frames are the pieces
    Cue sound;                     ///< of a press on a place
    Duration travel{};             ///< how long two pieces take to change places
    Duration pauseWhenSolved{};
    Duration pauseAfterSwap = 200ms;  ///< so that the eye can follow it
    Duration pauseBeforeSwap = 200ms; ///< shows which two pieces have been chosen
};

/// Plays a `SwapPuzzle`: a press selects a place, and a press on one within its reach swaps the two. A piece
/// dragged from the place it selects and let go over another place does the same as two presses.
class SwapBoard : public Board {
public:
    SwapBoard(const BoardSite& site, const SwapPuzzle& start, SwapStyle look = {});

protected:
    void setUp() override;
    /// Puts the pieces on their clips.
    virtual void show();
    virtual void press(int place);

    Clip placeClip(int place) const { return clip.child(style.prefix, place); }
    /// Moves two pieces to each other's places with input off, and looks whether that solves it.
    void travel(int first, int second);
    virtual void solveIfDone();
    /// Lifts the place above the others and makes it glow, until `deselect`.
    void highlight(int place) const;
    void deselect();
    bool hasSelection() const { return selected_ != 0; }

    SwapPuzzle puzzle;
    const SwapStyle style;

private:
    void finishSwap(int first, int second);

    const SwapPuzzle& start_;
    int selected_ = 0;
    int pressed_ = 0; ///< where the pointer went down last
};

} // namespace qm

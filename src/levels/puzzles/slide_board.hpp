#pragma once

#include "levels/puzzles/swap_board.hpp"

namespace qm {

/// Plays a `SwapPuzzle` as sliding tiles: the piece `gap` is the empty place, and a press on a tile within
/// its reach slides that tile into it.
class SlideBoard : public SwapBoard {
public:
    SlideBoard(const BoardSite& site, const SwapPuzzle& start, int gap, Cue sound);

protected:
    void press(int place) override;

private:
    int gap_;
};

} // namespace qm

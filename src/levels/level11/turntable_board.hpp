#pragma once

#include "levels/level11/turntable.hpp"
#include "levels/puzzles/swap_board.hpp"

namespace qm::level11 {

/// A `SwapBoard` with a turntable `rot`: the button `rotmc` turns it, and a tap on its cell `mc` exchanges.
class TurntableBoard : public SwapBoard {
public:
    TurntableBoard(const BoardSite& site, const SwapPuzzle& start, Turntable table, SwapStyle look);

private:
    void setUp() override;
    void show() override;
    void turn();
    void exchange();

    const Turntable startTable_;
    Turntable table_;
};

} // namespace qm::level11

#pragma once

#include "levels/level10/door_levers.hpp"
#include "levels/puzzles/swap_board.hpp"

namespace qm::level10 {

/// A press on a pin and one on a cell beside it move the pin. The levers `r1`... are pulled one at a time,
/// and stay so through a reset; the last one solves it.
class LeverBoard : public SwapBoard {
public:
    LeverBoard(const BoardSite& site, const SwapPuzzle& pins);

private:
    void setUp() override;
    /// The pins, and on each lever whether it is free to be pulled.
    void show() override;
    void press(int place) override;
    void pull(int lever);
    /// Takes the glow off the others; 0 is none.
    void markLever(int lever) const;

    DoorLevers levers_;
};

} // namespace qm::level10

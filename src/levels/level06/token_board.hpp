#pragma once

#include "levels/level06/ticket_machine.hpp"
#include "levels/puzzles/swap_board.hpp"

namespace qm::level06 {

/// Plays `machineTokens` and shows the lamps `a1` to `a6`.
class TokenBoard : public SwapBoard {
public:
    explicit TokenBoard(const BoardSite& site);

private:
    void show() override;
    void press(int place) override;
};

} // namespace qm::level06

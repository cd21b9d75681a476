#pragma once

#include "levels/puzzles/swap_board.hpp"

namespace qm::level06 {

/// The works of the ticket machine. Six tokens go from a tray into a row of sockets, each to any empty
/// place; a lamp lights when the two sockets that it is wired to both hold their tokens.
class TokenBoard : public SwapBoard {
public:
    explicit TokenBoard(const BoardSite& site);

private:
    void show() override;
    void press(int place) override;
};

} // namespace qm::level06

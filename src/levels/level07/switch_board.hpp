#pragma once

#include "level/rules/board.hpp"
#include "levels/level07/switch_puzzle.hpp"

namespace qm::level07 {

/// Plays the switch puzzle on the lamps `q1` to `q8`.
class SwitchBoard : public Board {
public:
    using Board::Board;

private:
    void setUp() override;
    void press(int lamp);
    void show() const;

    SwitchPuzzle puzzle_;
};

} // namespace qm::level07

#pragma once

#include "levels/level07/switch_puzzle.hpp"
#include "levels/puzzles/model_board.hpp"

namespace qm::level07 {

/// Plays the switch puzzle on the lamps `q1` to `q8`.
class SwitchBoard : public ModelBoard<SwitchPuzzle> {
public:
    explicit SwitchBoard(const BoardSite& site) : ModelBoard(site) {}

private:
    void setUp() override;
    void show() const override;
};

} // namespace qm::level07

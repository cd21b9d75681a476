#pragma once

#include "levels/level12/circuits.hpp"
#include "levels/puzzles/model_board.hpp"

namespace qm::level12 {

/// Plays `Circuits` on the tiles `q1`... and the lamps `a1`...: a tap turns a tile.
class CircuitBoard : public ModelBoard<Circuits> {
public:
    explicit CircuitBoard(const BoardSite& site);

private:
    void setUp() override;
    void swingIn(int tile);
    void show() const override;
};

} // namespace qm::level12

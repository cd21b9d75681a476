#pragma once

#include "level/rules/board.hpp"
#include "levels/level12/circuits.hpp"

namespace qm::level12 {

/// Plays `Circuits` on the tiles `q1`... and the lamps `a1`...: a tap turns a tile.
class CircuitBoard : public Board {
public:
    using Board::Board;

private:
    void setUp() override;
    void puz41clickFun(int tile);
    void show() const;

    Circuits circuits_;
};

} // namespace qm::level12

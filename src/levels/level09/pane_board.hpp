#pragma once

#include "level/rules/board.hpp"

#include <array>

namespace qm::level09 {

/// The door's stained glass: eight panes `q1`..., each with a frame for every quarter turn.
class PaneBoard : public Board {
public:
    using Board::Board;

private:
    static constexpr int panes = 8;

    void setUp() override;
    void turn(int pane);
    void show(int glowingPane = 0) const;

    std::array<int, panes> quarterTurns_{}; ///< 0 is upright
};

} // namespace qm::level09

#pragma once

#include "level/rules/board.hpp"
#include "levels/puzzles/button_order.hpp"

namespace qm::level09 {

/// The wheel on the tube: button 1 turns it a quarter clockwise and 2 the other way. A lamp lights for each
/// right turn.
class TubeBoard : public Board {
public:
    TubeBoard(const BoardSite& site, const ButtonOrder& start) : Board(site), start_(start) {}

private:
    void setUp() override;
    void press(int button);
    void show() const;

    const ButtonOrder& start_;
    const Clip controls_ = clip["mc4"];
    ButtonOrder order_;
};

} // namespace qm::level09

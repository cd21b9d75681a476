#pragma once

#include "level/rules/board.hpp"
#include "levels/level08/pairs.hpp"

namespace qm::level08 {

/// Plays `Pairs` on the cards `s1`... and their partners `a1`..., and lights a `lamp` for each pair found.
/// After a miss every card turns down again.
class PairsBoard : public Board {
public:
    using Board::Board;

private:
    void setUp() override;
    void turnAllDown();
    void turnUp(int card);
    void show() const;
    Clip cardClip(int card) const;

    Pairs pairs_;
};

} // namespace qm::level08

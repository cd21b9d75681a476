#pragma once

#include "level/rules/board.hpp"
#include "levels/level08/harbour.hpp"

namespace qm::level08 {

/// Plays a `Harbour`: a press selects one of the blocks `a1`..., and the arrows `n1` to `n4` send it
/// sliding until it is stopped. The top left cell lies on the clip's origin.
class HarbourBoard : public Board {
public:
    HarbourBoard(const BoardSite& site, const Harbour& start) : Board(site), start_(start), harbour_(start) {}

private:
    void setUp() override;
    void select(int block);
    void slide(Cell step);
    /// Where the block's clip belongs.
    Point placeOf(int block) const;

    const Harbour& start_;
    Harbour harbour_;
    int selected_ = 0;
};

} // namespace qm::level08

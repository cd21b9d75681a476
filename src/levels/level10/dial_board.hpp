#pragma once

#include "levels/level10/dials.hpp"
#include "levels/puzzles/model_board.hpp"

namespace qm::level10 {

/// Plays `Dials` on the dials `a1`..., each with as many frames as the dials have positions. The lamp `b1`...
/// of each is lit while it stands at its target.
class DialBoard : public ModelBoard<Dials> {
public:
    DialBoard(const BoardSite& site, const Dials& start) : ModelBoard(site, start), start_(start) {}

private:
    void setUp() override;
    void show() const override;

    const Dials& start_;
};

} // namespace qm::level10

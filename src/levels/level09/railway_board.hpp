#pragma once

#include "level/rules/board.hpp"
#include "levels/level09/railway.hpp"

namespace qm::level09 {

/// The railway in the toy cupboard. A lever's frames hold its bridges too.
class RailwayBoard : public Board {
public:
    using Board::Board;

private:
    void setUp() override;
    void pull(int lever);
    void tap(int halt);
    void show(int glowingLever = 0) const;

    const Clip track_ = clip["puz2"];
    Railway railway_;
};

} // namespace qm::level09

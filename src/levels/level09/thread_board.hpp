#pragma once

#include "level/rules/board.hpp"
#include "levels/level09/threads.hpp"

namespace qm::level09 {

/// The lid of the sewing chest: cells `q1`..., whose frame is their colour, and finished threads `w1`...
class ThreadBoard : public Board {
public:
    using Board::Board;

private:
    void setUp() override;
    void tap(int cell);
    void show() const;

    Threads threads_;
};

} // namespace qm::level09

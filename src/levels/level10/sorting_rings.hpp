#pragma once

#include "levels/puzzles/ring_board.hpp"

namespace qm::level10 {

/// Four rings of four stones, to be sorted so that each holds one kind. The buttons `n1` to `n4` turn the
/// rings, whose tracks `a1`... glow meanwhile, and `n5` to `n8` swap two stones where rings meet.
class SortingRingsBoard : public RingBoard {
public:
    explicit SortingRingsBoard(const BoardSite& site) : RingBoard(site, "q") {}

private:
    void setUp() override;
    void press(int button);

    std::vector<int> stones_;
};

} // namespace qm::level10

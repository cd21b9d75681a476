#pragma once

#include "level/rules/board.hpp"

namespace qm::level10 {

/// Dials `a1`... that go round through all their frames. The lamp `b1`... of each is lit while it stands at
/// its target, which is never frame 1.
class DialBoard : public Board {
public:
    DialBoard(const BoardSite& site, const std::vector<int>& targets) : Board(site), targets_(targets) {}

private:
    void setUp() override;
    void turn(int dial);

    const std::vector<int>& targets_;
    std::vector<int> positions_;
};

} // namespace qm::level10

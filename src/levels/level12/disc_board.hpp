#pragma once

#include "levels/level12/discs.hpp"
#include "levels/puzzles/ring_board.hpp"

namespace qm::level12 {

/// Plays `Discs` on the clips `n1`... A tap lights a disc's mark `s1`, which goes out again only if the
/// two that were chosen differ. The ring that then turns lights up, each of its pictures moves on a place,
/// and a matched one takes its lit mark along.
class DiscBoard : public RingBoard {
public:
    explicit DiscBoard(const BoardSite& site) : RingBoard(site, "n") {}

private:
    void setUp() override;
    void ClickCheckFun(int place);
    /// Tests the pair, and then turns its ring.
    void funROtate(int first, int second);
    void rotateFunv(const Ring& ring);
    void mark(int place, bool lit) const;
    /// On this place alone; on none for 0.
    void glow(int place) const;

    Discs discs_;
    int selected_ = 0;
};

} // namespace qm::level12

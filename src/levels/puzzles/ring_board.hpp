#pragma once

#include "level/rules/board.hpp"
#include "levels/puzzles/ring.hpp"

namespace qm {

/// The base of a board whose pieces travel round rings. Each place has a clip, whose frame is its piece.
class RingBoard : public Board {
protected:
    RingBoard(const BoardSite& site, std::string_view prefix) : Board(site), prefix_(prefix) {}

    Clip placeClip(int place) const { return clip.child(prefix_, place); }
    void show(const std::vector<int>& pieces) const;
    /// Slides the ring's clips one place on with input off, and puts them back. `then` is to turn the ring
    /// and `show` the pieces, so that they seem to have stayed.
    void slideRound(const Ring& ring, std::function<void()> then);

private:
    std::string_view prefix_;
};

} // namespace qm

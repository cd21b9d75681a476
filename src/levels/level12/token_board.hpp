#pragma once

#include "level/rules/board.hpp"
#include "levels/level12/tokens.hpp"

namespace qm::level12 {

/// Plays `Tokens` on the cells `a1`...: a press on a token lights the markers `n1`... of its targets, and a
/// press on one of those moves it. While a token is selected, the others take no notice of presses. A token
/// whose ways are all blocked knocks and rocks in its place while the tokens in its way glow, and changes
/// nothing.
class TokenBoard : public Board {
public:
    using Board::Board;

private:
    void setUp() override;
    void onJKL(int cell);
    /// Selects the token on the cell if it can move, and else nothing.
    void select(int cell);
    void refuse(int cell);
    /// Sways the token to each side and back home, in `left` motions.
    void rock(const Clip& token, Point home, int left);
    void travel(int target);
    void slideAlong(const std::vector<Point>& way, const std::function<void()>& then);
    void show() const;
    bool isTarget(int cell) const;
    Clip cellClip(int cell) const { return clip.child("a", cell); }

    Tokens tokens_;
    int selected_ = 0; ///< a cell, or 0
};

} // namespace qm::level12

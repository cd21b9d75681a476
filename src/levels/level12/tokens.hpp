#pragma once

#include <array>
#include <vector>

namespace qm::level12 {

/// Three shafts of four cells, joined only along the bottom; the cells count from 1, row by row. Each row
/// has one token, which never rests in another row. All are to go from the left shaft to the right one.
class Tokens {
public:
    static constexpr int rows = 4;
    static constexpr int shafts = 3;
    static constexpr int cells = rows * shafts;

    /// The number of the cell's row, if its token is there, or else 0.
    int tokenOn(int cell) const;
    /// Where the token on this cell can go.
    std::vector<int> targets(int cell) const;
    /// The cells of the tokens that stand first in the token's ways to the other shafts, each once.
    std::vector<int> blockers(int cell) const;
    /// The cells at which a token turns on its way, and last the one at which it stops.
    static std::vector<int> legs(int from, int to);
    /// Moves the token of the cell's row there.
    void moveTo(int cell);
    bool solved() const;

private:
    /// The first cell on the way that holds a token, or 0.
    int firstInTheWay(int from, int to) const;

    std::array<int, rows> shaftOfToken_{}; ///< from 0
};

} // namespace qm::level12

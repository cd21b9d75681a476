#include "levels/level04/boards.hpp"
#include "levels/puzzles/slide_board.hpp"

#include <cstdlib>

namespace qm::level04 {
namespace {

constexpr int pikeColumns = 6;

/// Lights the lamps `a1` to `a6` under the columns whose two tiles are right.
class PikeBoard : public SwapBoard {
public:
    using SwapBoard::SwapBoard;

private:
    void show() override {
        SwapBoard::show();
        const auto isHome = [this](int place) { return puzzle.pieceAt(place) == place; };
        for (int column = 1; column <= pikeColumns; ++column)
            clip.child("a", column).setVisible(isHome(column) && isHome(column + pikeColumns));
    }
};

bool sideBySide(int first, int second) {
    return std::abs(first - second) == 1 && (first - 1) / pikeColumns == (second - 1) / pikeColumns;
}

} // namespace

BoardMaker ringBoard() {
    // The places run round the rim:  8 1 2
    //                                7 9 3
    //                                6 5 4
    constexpr int gap = 9;
    const SwapPuzzle ring{
        .pieces = {gap, 8, 7, 6, 5, 2, 3, 4, 1},
        .goals = {{1, 2, 3, 4, 5, 6, 7, 8, gap}},
        .reach = listedNeighbours(
            {{8, 2, 9}, {1, 3}, {2, 4, 9}, {3, 5}, {6, 9, 4}, {7, 5}, {8, 9, 6}, {1, 7}, {1, 7, 3, 5}}),
    };
    return board<SlideBoard>(ring, gap, Cue("puz2"));
}

BoardMaker pikeBoard() {
    const SwapPuzzle pike{
        .pieces = {5, 4, 6, 3, 1, 2, 12, 10, 11, 9, 8, 7},
        .goals = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        .reach = sideBySide,
    };
    return board<PikeBoard>(pike, SwapStyle{.sound = "puz1", .travel = 500ms});
}

} // namespace qm::level04

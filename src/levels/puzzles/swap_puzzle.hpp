#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace qm {

/// Whether the pieces on two places may change places. Places count from 1.
using Reach = std::function<bool(int first, int second)>;

/// Places that share a side, in a grid that is numbered row by row.
Reach gridNeighbours(int columns);
/// Row k of the table lists what place k + 1 reaches.
Reach listedNeighbours(std::vector<std::vector<int>> table);

/// Pieces on numbered places, to be brought into order by swapping two at a time. A piece is known by its
/// frame, so pieces that look alike are alike.
struct SwapPuzzle {
    /// In a goal: any piece will do here.
    static constexpr int any = 0;

    std::vector<int> pieces;
    std::vector<std::vector<int>> goals; ///< reaching one of them solves it
    Reach reach;                         ///< without it, any two places

    int places() const { return static_cast<int>(pieces.size()); }
    int pieceAt(int place) const { return pieces[place - 1]; }
    bool canSwap(int first, int second) const;
    /// For sliding, where the piece `gap` is an empty place: the gap into which the piece on `place` can
    /// move.
    std::optional<int> gapBeside(int place, int gap) const;
    void swap(int first, int second);
    bool solved() const;
};

} // namespace qm

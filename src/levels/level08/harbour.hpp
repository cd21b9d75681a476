#pragma once

#include <string>
#include <vector>

namespace qm::level08 {

/// A place in the harbour, from 0 at the top left, or a step between places.
struct Cell {
    int column = 0;
    int row = 0;

    friend Cell operator+(Cell a, Cell b) { return {a.column + b.column, a.row + b.row}; }
    bool operator==(const Cell&) const = default;
};

/// Blocks on a walled grid, some of which must reach their berths.
class Harbour {
public:
    static constexpr int blockCount = 10;

    struct Berth {
        int block = 0;
        Cell cell;
    };

    /// In `rows` a digit is a cell of that block, X one of block 10, and a dot open water.
    Harbour(std::vector<std::string> rows, std::vector<Berth> berths);

    /// The block's top left cell.
    Cell cellOf(int block) const { return cellsOf(block).front(); }
    /// Moves the block by one cell, unless a wall or another block is in the way. Tells whether it moved.
    bool push(int block, Cell step);
    bool solved() const;

private:
    std::vector<Cell> cellsOf(int block) const;
    bool hasRoom(int block, Cell cell) const;

    std::vector<std::string> rows_;
    std::vector<Berth> berths_;
};

} // namespace qm::level08

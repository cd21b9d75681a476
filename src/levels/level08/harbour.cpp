#include "levels/level08/harbour.hpp"

#include <algorithm>
#include <string_view>

namespace qm::level08 {
namespace {

constexpr char water = '.';

char signOf(int block) {
    return std::string_view("123456789X").at(block - 1);
}

} // namespace

Harbour::Harbour(std::vector<std::string> rows, std::vector<Berth> berths)
    : rows_(std::move(rows)), berths_(std::move(berths)) {}

bool Harbour::push(int block, Cell step) {
    const std::vector<Cell> cells = cellsOf(block);
    if (!std::ranges::all_of(cells, [&](Cell cell) { return hasRoom(block, cell + step); }))
        return false;
    for (const Cell cell : cells)
        rows_[cell.row][cell.column] = water;
    for (const Cell cell : cells)
        rows_[cell.row + step.row][cell.column + step.column] = signOf(block);
    return true;
}

bool Harbour::solved() const {
    return std::ranges::all_of(berths_,
                               [&](const Berth& berth) { return cellOf(berth.block) == berth.cell; });
}

std::vector<Cell> Harbour::cellsOf(int block) const {
    std::vector<Cell> cells;
    for (int row = 0; row < std::ssize(rows_); ++row)
        for (int column = 0; column < std::ssize(rows_[row]); ++column)
            if (rows_[row][column] == signOf(block))
                cells.push_back({column, row});
    return cells;
}

bool Harbour::hasRoom(int block, Cell cell) const {
    if (cell.row < 0 || cell.row >= std::ssize(rows_))
        return false;
    const std::string& row = rows_[cell.row];
    if (cell.column < 0 || cell.column >= std::ssize(row))
        return false;
    return row[cell.column] == water || row[cell.column] == signOf(block);
}

} // namespace qm::level08

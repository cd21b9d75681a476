#pragma once

#include "levels/puzzles/swap_puzzle.hpp"

#include <array>

namespace qm::level10 {

inline constexpr int leverCount = 3;
/// What a cell of the door holds.
enum DoorCell { pin = 1, gap };

/// The steel door's eight slots of three cells, each with one pin that slides from cell to cell. They have
/// no goal of their own.
SwapPuzzle doorPins();
/// Whether no pin is in the way of this lever, counted from 1.
bool canPull(int lever, const SwapPuzzle& pins);

/// The door's three levers, counted from 1. One is pulled only while no pin is in its way, and stays so
/// whatever the pins do next; the door opens when all three are.
class DoorLevers {
public:
    bool isPulled(int lever) const { return pulled_[lever - 1]; }
    /// Its lamp: pulled, or free to be.
    bool isFree(int lever, const SwapPuzzle& pins) const { return isPulled(lever) || canPull(lever, pins); }
    /// False, and nothing changes, while a pin is in the way.
    bool pull(int lever, const SwapPuzzle& pins);
    bool solved() const;

private:
    std::array<bool, leverCount> pulled_{};
};

} // namespace qm::level10

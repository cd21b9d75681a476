#pragma once

#include "levels/puzzles/swap_puzzle.hpp"

namespace qm::level06 {

/// The works of the ticket machine: six tokens, 1 to 6, go from a tray (places 7 to 12) into a row of
/// sockets (places 1 to 6), each to any empty place, until each socket holds its own token.
SwapPuzzle machineTokens();
/// The piece that stands for an empty place.
inline constexpr int noToken = 7;

/// Six lamps, counted from 1, each wired to two sockets.
inline constexpr int lampCount = 6;
/// A lamp is lit while the two sockets that it is wired to both hold their tokens.
bool isLampLit(int lamp, const SwapPuzzle& tokens);

} // namespace qm::level06

#include "levels/level06/ticket_machine.hpp"

#include <array>
#include <utility>

namespace qm::level06 {
namespace {

/// The sockets of each lamp.
constexpr std::array<std::pair<int, int>, lampCount> wires{{{5, 6}, {1, 3}, {3, 4}, {4, 6}, {2, 3}, {3, 5}}};

} // namespace

SwapPuzzle machineTokens() {
    // clang-format off
    // The sockets, then the tray.
    return {
        .pieces = {noToken, noToken, noToken, noToken, noToken, noToken,   1, 2, 3, 4, 5, 6},
        .goals = {{6, 5, 3, 1, 2, 4,   noToken, noToken, noToken, noToken, noToken, noToken}},
    };
    // clang-format on
}

bool isLampLit(int lamp, const SwapPuzzle& tokens) {
    const auto isRight = [&](int socket) { return tokens.pieceAt(socket) == tokens.goals[0][socket - 1]; };
    const auto [first, second] = wires[lamp - 1];
    return isRight(first) && isRight(second);
}

} // namespace qm::level06

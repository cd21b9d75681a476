#pragma once

#include "level/rules.hpp"

#include <vector>

namespace qm::level06 {

enum ItemId { tape = 1, gateTicket, lever, fuse, screwdriver, punchedTicket };

// clang-format off
enum Spot {
    benchSpot = 1, clocksSpot, mapSpot, playerSpot, machineSpot, gateSpot,
    ladderSpot, rosesSpot, trunkSpot, lockerSpot, chestSpot, fuseBoxSpot, leverSpot,
};

// The ticket hall.
inline constexpr Counter puzzle1{"puzzle1"};     // 1 tape taken
inline constexpr Counter puzzle2{"puzzle2"};     // 1 line map seen
inline constexpr Counter puzzle3{"puzzle3"};     // 1 clocks seen
inline constexpr Counter puzzle4{"puzzle4"};     // 1 shutter up, 2 deck open, 3 tape on, 4 playing, 5 stops called
inline constexpr Counter puzzle4A{"puzzle4A"};   // 1 lamp pattern seen
inline constexpr Counter puzzle5{"puzzle5"};     // 1 flap open, 2 lamps set, 3 to 5 tokens placed, 6 ticket taken
inline constexpr Counter puzzle41{"puzzle41"};   // 1 ticket printed
inline constexpr Counter puzzle6{"puzzle6"};     // 1 hood up, 2 ticket in
inline constexpr Counter puzzle2A{"puzzle2A"};   // 1 gate open

// The platform.
inline constexpr Counter puzzle7{"puzzle7"};     // 1 roses seen
inline constexpr Counter puzzle8{"puzzle8"};     // 1 rug off, 2 to 4 dials set, 5 cover off, 6 word typed, 7 ticket taken
inline constexpr Counter puzzle42{"puzzle42"};   // 1 trunk open
inline constexpr Counter puzzle10A{"puzzle10A"}; // 1 punched ticket read
inline constexpr Counter puzzle9{"puzzle9"};     // 1 flap down, 2 locker open
inline constexpr Counter puzzle9A{"puzzle9A"};   // 1 diagram seen
inline constexpr Counter puzzle10{"puzzle10"};   // 1 lid up, 2 discs in place, 3 lever taken
inline constexpr Counter puzzle8A{"puzzle8A"};   // 1 fuse taken
inline constexpr Counter puzzle11{"puzzle11"};   // 1 screwdriver taken
inline constexpr Counter puzzle12{"puzzle12"};   // 1 cover off, 2 fuse in, 3 power on
inline constexpr Counter puzzle13{"puzzle13"};   // 1 guard open, 2 lever thrown
inline constexpr Counter puzzle14{"puzzle14"};   // 1 carriage open
// clang-format on

/// The sound of everything that a tap opens.
inline constexpr Cue clatter{"dustbin"};

std::vector<View> hallViews();
std::vector<View> platformViews();

} // namespace qm::level06

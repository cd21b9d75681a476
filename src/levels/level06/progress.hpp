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

// Each counter under its key in the level's record. One without a note is 1 once that has happened.

// The ticket hall.
inline constexpr Counter tapeTaken{"puzzle1"};
inline constexpr Counter lineMapSeen{"puzzle2"};
inline constexpr Counter clocksSeen{"puzzle3"};
/// 1 shutter up, 2 deck open, 3 tape on, 4 playing, 5 stops called
inline constexpr Counter playerSteps{"puzzle4"};
inline constexpr Counter lampPatternSeen{"puzzle4A"};
/// 1 flap open, 2 lamps set, 3 to 5 tokens placed, 6 ticket taken
inline constexpr Counter machineSteps{"puzzle5"};
inline constexpr Counter ticketPrinted{"puzzle41"};
/// 1 hood up, 2 ticket in
inline constexpr Counter gatePostSteps{"puzzle6"};
inline constexpr Counter gateOpened{"puzzle2A"};

// The platform.
inline constexpr Counter rosesSeen{"puzzle7"};
/// 1 rug off, 2 to 4 dials set, 5 cover off, 6 word typed, 7 ticket taken
inline constexpr Counter trunkSteps{"puzzle8"};
inline constexpr Counter trunkOpened{"puzzle42"};
inline constexpr Counter punchedTicketRead{"puzzle10A"};
/// 1 flap down, 2 locker open
inline constexpr Counter lockerSteps{"puzzle9"};
inline constexpr Counter diagramSeen{"puzzle9A"};
/// 1 lid up, 2 discs in place, 3 lever taken
inline constexpr Counter chestSteps{"puzzle10"};
inline constexpr Counter fuseTaken{"puzzle8A"};
inline constexpr Counter screwdriverTaken{"puzzle11"};
/// 1 cover off, 2 fuse in, 3 power on
inline constexpr Counter fuseBoxSteps{"puzzle12"};
/// 1 guard open, 2 lever thrown
inline constexpr Counter leverFrameSteps{"puzzle13"};
inline constexpr Counter carriageOpened{"puzzle14"};
// clang-format on

/// The sound of everything that a tap opens.
inline constexpr Cue clatter{"dustbin"};

std::vector<View> hallViews();
std::vector<View> platformViews();

} // namespace qm::level06

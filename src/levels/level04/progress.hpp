#pragma once

#include "level/rules/counter.hpp"

namespace qm::level04 {

enum ItemId {
    frame = 1,
    emptyBucket,
    fullBucket,
    bottledPhoto,
    crowbar,
    hook,
    thread,
    flatRing,
    inflatedRing,
    photo,
    hookAndLine,
    ringAndLine,
};

/// The close-ups' numbers for hints and visits.
enum Spot {
    frameSpot = 1,
    pumpSpot,
    gaugeSpot,
    gateSpot,
    lockerSpot,
    crateSpot,
    bellowsSpot,
    crowbarSpot,
    tackleBoxSpot,
    flatRingSpot,
};

// In the order of play.
inline constexpr Counter puzzle1{"puzzle1"};   // 1 frame taken
inline constexpr Counter puzzle8A{"puzzle8A"}; // 1 locker's door open
inline constexpr Counter puzzle8{"puzzle8"};   // 1 tiles slid home, 2 reward begun, 3 left, 4 bucket taken
inline constexpr Counter puzzle42{"puzzle42"}; // 1 locker's panel raised
inline constexpr Counter puzzle3{"puzzle3"};   // 1 bucket filled, 2 taken
inline constexpr Counter puzzle4{"puzzle4"};   // 1 gauge's lid off, 2 water poured, 3 bottle taken
inline constexpr Counter ipuzzle1{"ipuzzle1"}; // 1 bottle uncorked, 2 photo taken
inline constexpr Counter ipuzzle2{"ipuzzle2"}; // 1 photo framed
inline constexpr Counter puzzle5{"puzzle5"};   // 1 dial uncovered, 2 gate open
inline constexpr Counter puzzle6{"puzzle6"};   // 1 crowbar taken
inline constexpr Counter puzzle7{"puzzle7"};   // 1 crate prised open, 2 hook taken
inline constexpr Counter puzzle2A{"puzzle2A"}; // 1 tackle box's flap down
inline constexpr Counter puzzle2{"puzzle2"};   // 1 pike whole, 2 reward begun, 3 left, 4 thread taken
inline constexpr Counter puzzle41{"puzzle41"}; // 1 tackle box's lid up
inline constexpr Counter ipuzzle3{"ipuzzle3"}; // 1 hook tied on, 2 taken
inline constexpr Counter puzzle9{"puzzle9"};   // 1 ring fished up, 2 taken
inline constexpr Counter puzzle10{"puzzle10"}; // 1 ring blown up, 2 taken
inline constexpr Counter ipuzzle4{"ipuzzle4"}; // 1 line made fast, 2 ring taken
inline constexpr Counter puzzle11{"puzzle11"}; // 1 ring thrown
inline constexpr Counter puzzle12{"puzzle12"}; // 1 rescue begun

} // namespace qm::level04

#pragma once

#include "level/rules/counter.hpp"

namespace qm::level12 {

enum ItemId {
    cash = 1,
    notepad,
    key,
    screwdriver,
    firstCoin,
    secondCoin,
    fuse,
    cluePaper,
    remote,
    gear,
    card,
    bag
};

/// The close-ups, as hints number them.
enum Spot {
    counterSpot = 1,
    keyBoxSpot,
    changerSpot,
    lockerSpot,
    clawSpot,
    owlSpot,
    staffDoorSpot,
    coatSpot,
    cupboardSpot,
    televisionSpot,
    chestSpot,
    safeSpot,
};

// clang-format off

// The foyer.
inline constexpr Counter puzzle1{"puzzle1"};   // 1 notepad taken
inline constexpr Counter ipuzzle1{"ipuzzle1"}; // 1 notepad opened, 2 its page turned
inline constexpr Counter puzzle2{"puzzle2"};   // 1 key box uncovered, 2 unlocked, 3 key taken
inline constexpr Counter ipuzzle3{"ipuzzle3"}; // 1 swing doors open
inline constexpr Counter puzzle4{"puzzle4"};   // 1 changer unscrewed, 2 opened, 3 rewired, 4 fed, 5 first coin taken
inline constexpr Counter ipuzzle4{"ipuzzle4"}; // 1 second coin taken

// The hall.
inline constexpr Counter puzzle3{"puzzle3"};   // 1 locker open, 2 screwdriver taken
inline constexpr Counter puzzle5{"puzzle5"};   // 1 claw played, 2 fuse taken
inline constexpr Counter puzzle6{"puzzle6"};   // 1 owl's fuse in, 2 owl paid, 3 clue paper taken
inline constexpr Counter ipuzzle2{"ipuzzle2"}; // 1 clue paper read
inline constexpr Counter puzzle7{"puzzle7"};   // 1 staff door's lock uncovered, 2 unlocked

// The back room.
inline constexpr Counter puzzle8{"puzzle8"};   // 1 tokens moved, 2 remote taken
inline constexpr Counter puzzle2A{"puzzle2A"}; // 1 cupboard open
inline constexpr Counter puzzle9{"puzzle9"};   // 1 television on, 2 thumped
inline constexpr Counter puzzle10{"puzzle10"}; // 1 chest's lock uncovered, 2 unlocked, 3 gear taken
inline constexpr Counter puzzle11{"puzzle11"}; // 1 card taken
inline constexpr Counter puzzle12{"puzzle12"}; // 1 safe unscrewed, 2 gear in, 3 discs matched, 4 open, 5 bag taken

// clang-format on

} // namespace qm::level12

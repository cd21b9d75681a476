#pragma once

#include "level/rules/counter.hpp"

namespace qm::level09 {

enum ItemId {
    newspaper = 1,
    rightHalf,
    cabinetKey,
    doorKey,
    umbrella,
    sampler,
    tube,
    diary,
    phone,
    leftHalf,
    sewingKey,
    starChart
};

// The porch.
inline constexpr Counter puzzle1{"puzzle1"};   // 1 newspaper taken
inline constexpr Counter puzzle2{"puzzle2"};   // 1 right half of the plan taken
inline constexpr Counter puzzle3{"puzzle3"};   // 1 mailbox open, 2 envelope drawn, 3 key taken
inline constexpr Counter puzzle4{"puzzle4"};   // 1 light cabinet unlocked, 2 lights set, 3 key taken
inline constexpr Counter puzzle5{"puzzle5"};   // 1 key turned in the door, 2 door open
inline constexpr Counter puzzle41{"puzzle41"}; // 1 panes upright, 2 reward begun, 3 left
inline constexpr Counter puzzle21{"puzzle21"}; // 1 gone indoors

// The living room.
inline constexpr Counter puzzle6{"puzzle6"};   // 1 umbrella taken
inline constexpr Counter puzzle7{"puzzle7"};   // 1 quilt off, 2 key turned, 3 chest open, 4 sampler taken
inline constexpr Counter puzzle42{"puzzle42"}; // 1 threads laid, 2 reward begun, 3 left
inline constexpr Counter puzzle8{"puzzle8"};   // 1 portrait aside, 2 safe open, 3 tube taken
inline constexpr Counter puzzle9{"puzzle9"};   // 1 cupboard open, 2 engine home, 3 diary taken
inline constexpr Counter puzzle10{"puzzle10"}; // 1 bureau open, 2 phone taken
inline constexpr Counter puzzle20{"puzzle20"}; // 1 the end text is due

// The items.
inline constexpr Counter ipuzzle1{"ipuzzle1"}; // 1 newspaper open, 2 left half of the plan taken
inline constexpr Counter ipuzzle2{"ipuzzle2"}; // 1 halves joined
inline constexpr Counter ipuzzle3{"ipuzzle3"}; // 1 umbrella open, 2 key taken
inline constexpr Counter ipuzzle4{"ipuzzle4"}; // 1 sampler unfolded
inline constexpr Counter ipuzzle5{"ipuzzle5"}; // pages of the diary turned, up to 3
inline constexpr Counter ipuzzle6{"ipuzzle6"}; // 1 wheel uncovered, 2 tube open, 3 star chart taken
inline constexpr Counter ipuzzle7{"ipuzzle7"}; // 1 star chart unfolded
inline constexpr Counter ipuzzle8{"ipuzzle8"}; // 1 pattern drawn on the phone

} // namespace qm::level09

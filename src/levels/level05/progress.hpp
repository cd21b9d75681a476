#pragma once

#include "level/rules/counter.hpp"

namespace qm::level05 {

enum ItemId { scroll = 1, paper, pictureFrame };
enum Spot { guardSpot = 1, buffetSpot, trunkSpot, cabinetSpot, turntableSpot, balloonSpot };

inline constexpr Counter puzzle1{"puzzle1"};   // 1 the guard's fist open, 2 scroll taken
inline constexpr Counter puzzle2{"puzzle2"};   // 1 his buttons pressed in order
inline constexpr Counter puzzle3{"puzzle3"};   // 1 trunk uncovered, 2 open, 3 frame taken
inline constexpr Counter puzzle4{"puzzle4"};   // 1 cabinet's shutter up, 2 tune set, 3 lever thrown
inline constexpr Counter puzzle5{"puzzle5"};   // 1 horn raised, 2 needle on the record
inline constexpr Counter puzzle6{"puzzle6"};   // 1 dish uncovered, 2 paper taken
inline constexpr Counter puzzle7{"puzzle7"};   // 1 gate open
inline constexpr Counter puzzle8{"puzzle8"};   // 1 party begun
inline constexpr Counter puzzle14{"puzzle14"}; // 1 all lanterns hung, 2 crate flown away
inline constexpr Counter ipuzzle1{"ipuzzle1"}; // 1 scroll read
inline constexpr Counter ipuzzle2{"ipuzzle2"}; // 1 paper read
inline constexpr Counter ipuzzle3{"ipuzzle3"}; // 1 frame wiped

} // namespace qm::level05

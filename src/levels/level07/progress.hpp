#pragma once

#include "level/rules/counter.hpp"

namespace qm::level07 {

enum ItemId {
    stone = 1,
    tackleBox,
    bareRod, ///< its reel lacks the handle
    piggyBank,
    poster,
    remote,
    ladder,
    exitKey,
    handle,
    mendedRod,
    snugKey,
    battery,
    alarmClock,
};

// clang-format off

// The tackle room.
inline constexpr Counter puzzle1{"puzzle1"};   // 1 stone taken
inline constexpr Counter puzzle2{"puzzle2"};   // 1 cloth off, 2 glass broken, 3 chest open, 4 tackle box taken
inline constexpr Counter puzzle3{"puzzle3"};   // 1 bare rod taken
inline constexpr Counter puzzle4{"puzzle4"};   // 1 piggy bank fished out, 2 taken
inline constexpr Counter puzzle5{"puzzle5"};   // 1 poster taken
inline constexpr Counter puzzle6{"puzzle6"};   // 1 key turned, 2 code accepted
inline constexpr Counter puzzle30{"puzzle30"}; // 1 gone through to the snug
inline constexpr Counter puzzle41{"puzzle41"}; // 1 water led to the wheel, 2 reward begun, 3 left

// The snug.
inline constexpr Counter puzzle7{"puzzle7"};   // 1 remote taken
inline constexpr Counter puzzle8{"puzzle8"};   // 1 television on
inline constexpr Counter puzzle9{"puzzle9"};   // 1 lock uncovered, 2 code accepted, 3 clock taken
inline constexpr Counter puzzle10{"puzzle10"}; // 1 panel open, 2 battery in, 3 lever freed, 4 pulled
inline constexpr Counter puzzle11{"puzzle11"}; // 1 exit key taken
inline constexpr Counter puzzle12{"puzzle12"}; // 1 exit unlocked
inline constexpr Counter puzzle32{"puzzle32"}; // 1 stepped back from the panel
inline constexpr Counter puzzle33{"puzzle33"}; // 1 rug rolled up, 2 ladder taken
inline constexpr Counter puzzle35{"puzzle35"}; // 1 ladder set up
inline constexpr Counter puzzle36{"puzzle36"}; // 1 stepped back from the open exit
inline constexpr Counter puzzle42{"puzzle42"}; // 1 all lamps lit, 2 reward begun, 3 left

// Items that open.
inline constexpr Counter ipuzzle1{"ipuzzle1"}; // 1 tackle box open, 2 handle taken
inline constexpr Counter ipuzzle2{"ipuzzle2"}; // 1 handle fitted, 2 mended rod taken
inline constexpr Counter ipuzzle3{"ipuzzle3"}; // 1 piggy bank broken, 2 key taken
inline constexpr Counter ipuzzle4{"ipuzzle4"}; // 1 poster unrolled
inline constexpr Counter ipuzzle5{"ipuzzle5"}; // 1 clock open, 2 battery taken

// clang-format on

} // namespace qm::level07

#pragma once

#include "level/rules.hpp"

namespace qm::level08 {

enum ItemId { hook = 1, key, battery, wire, tape = 6, hammer, gear, screwDriver };

/// In the order of the scan, which puts the chart (`zoom10`) before the winch (`zoom9`).
enum Spot {
    hatchSpot = 1,
    cupboardSpot,
    regattaSpot,
    chestSpot,
    fuseBoxSpot,
    controlSpot,
    crateSpot,
    lockerSpot,
    chartSpot,
    winchSpot,
    hookSpot
};

// clang-format off

// The workshop.
inline constexpr Counter puzzle11{"puzzle11"}; // 1 hook taken
inline constexpr Counter puzzle1{"puzzle1"};   // 1 key fished up, 2 taken
inline constexpr Counter puzzle2{"puzzle2"};   // 1 cupboard open, 2 battery taken
inline constexpr Counter puzzle3{"puzzle3"};   // 1 regatta picture seen
inline constexpr Counter puzzle4{"puzzle4"};   // 1 chest uncovered, 2 open
inline constexpr Counter puzzle21{"puzzle21"}; // 1 wire taken
inline constexpr Counter puzzle22{"puzzle22"}; // 1 tape taken
inline constexpr Counter puzzle41{"puzzle41"}; // 1 pairs found, 2 reward begun, 3 left
inline constexpr Counter puzzle5{"puzzle5"};   // 1 fuse box open, 2 hammer taken, 3 battery in, 4 wired, 5 taped
inline constexpr Counter puzzle25{"puzzle25"}; // 1 power on
inline constexpr Counter puzzle6{"puzzle6"};   // 1 control lit, 2 pressed
inline constexpr Counter puzzle30{"puzzle30"}; // 1 back at the shutter
inline constexpr Counter puzzle33{"puzzle33"}; // 1 shutter raised
inline constexpr Counter puzzle29{"puzzle29"}; // 1 dock reached

// The dock.
inline constexpr Counter puzzle7{"puzzle7"};   // 1 crate broken, 2 gear taken
inline constexpr Counter puzzle8{"puzzle8"};   // 1 locker's cable taped, 2 locker open, 3 screwdriver taken
inline constexpr Counter puzzle42{"puzzle42"}; // 1 boats moored, 2 reward begun, 3 left
inline constexpr Counter puzzle10{"puzzle10"}; // 1 chart seen
inline constexpr Counter puzzle9{"puzzle9"};   // 1 cover off, 2 gear in, 3 unlocked, 4 brake off, 5 wound, 6 let go
inline constexpr Counter puzzle27{"puzzle27"}; // 1 back at the slip
inline constexpr Counter puzzle28{"puzzle28"}; // 1 launched

// clang-format on

/// The scene `main1` and its close-ups.
std::vector<View> workshopViews();
/// The scene `main2` and its close-ups.
std::vector<View> dockViews();

} // namespace qm::level08

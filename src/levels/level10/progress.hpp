#pragma once

#include "level/rules.hpp"

namespace qm::level10 {

enum ItemId { receipt = 1, key, file, lowerHalf, chart, handle, fuse, punchCard, disk, staffCard, upperHalf };
enum Picture { joinedPlanPicture = 12 }; // a frame of `items` that is no item of its own

enum Spot {
    typewriterSpot = 1,
    cashBoxSpot,
    cabinetSpot,
    basketSpot,
    noticeSpot,
    lockerSpot,
    doorSpot,
    carriageSpot,
    fuseBoxSpot,
    metersSpot,
    cupboardSpot,
    switchSpot,
    terminalSpot,
    safeSpot,
};

// clang-format off
inline constexpr Counter puzzle1{"puzzle1"};     // 1 receipt taken
inline constexpr Counter puzzle2{"puzzle2"};     // 1 cash box's flap down, 2 open, 3 key taken
inline constexpr Counter puzzle3{"puzzle3"};     // 1 cabinet unlocked, 2 file taken
inline constexpr Counter puzzle4{"puzzle4"};     // 1 lower half of the blueprint taken
inline constexpr Counter puzzle5{"puzzle5"};     // 1 chart taken
inline constexpr Counter puzzle5A{"puzzle5A"};   // 1 at the locker with both its clues read
inline constexpr Counter puzzle6{"puzzle6"};     // 1 locker open, 2 handle taken
inline constexpr Counter puzzle7{"puzzle7"};     // 1 handle fitted, 2 turned, 3 to 5 levers pulled, 6 door open
inline constexpr Counter puzzle8{"puzzle8"};     // 1 shutter up, 2 valves loaded, 3 fuse taken
inline constexpr Counter puzzle9{"puzzle9"};     // 1 fuse box open, 2 fuse fitted, 3 power on
inline constexpr Counter puzzle10{"puzzle10"};   // 1 meters seen
inline constexpr Counter puzzle11{"puzzle11"};   // 1 cupboard's cover up, 2 open, 3 punched card taken
inline constexpr Counter puzzle11A{"puzzle11A"}; // 1 disk taken
inline constexpr Counter puzzle12{"puzzle12"};   // 1 switch thrown
inline constexpr Counter puzzle13{"puzzle13"};   // 1 terminal awake, 2 disk in, 3 and 4 paged on, 5 pattern set
inline constexpr Counter puzzle13A{"puzzle13A"}; // 1 flowers seen
inline constexpr Counter puzzle14{"puzzle14"};   // 1 safe's cover off, 2 open, 3 to 5 rings sorted, 6 card taken
inline constexpr Counter puzzle41{"puzzle41"};   // 1 back from the levers
inline constexpr Counter puzzle42{"puzzle42"};   // 1 inner door of the safe open
inline constexpr Counter ipuzzle1{"ipuzzle1"};   // 1 receipt unfolded
inline constexpr Counter ipuzzle2{"ipuzzle2"};   // 1 file open, 2 upper half of the blueprint taken
inline constexpr Counter ipuzzle3{"ipuzzle3"};   // 1 blueprint joined
inline constexpr Counter ipuzzle4{"ipuzzle4"};   // 1 chart unfolded
inline constexpr Counter ipuzzle5{"ipuzzle5"};   // 1 punched card seen
// clang-format on

/// A scene with its close-ups and its puzzle.
std::vector<View> officeViews();
std::vector<View> computerRoomViews();
/// The inner views.
std::vector<View> paperViews();

/// Goes to the end text if the staff card has been taken.
Action endIfDone();

} // namespace qm::level10

#pragma once

#include "level/rules/counter.hpp"

namespace qm::level11 {

enum ItemId {
    stone = 1,
    wallet,
    axehead,
    shortStick,
    longStick,
    trowelhead,
    hammer,
    ladder,
    opener,
    leafKey,
    bag,
    mapBoard,
    bottle,
    magnifier,
    torch,
    card,
    redKey,
    axe,
    trowel,
    banana,
    blockBattery,
    ring,
    roundBattery,
};

/// Frames of `items` that are no item of their own: how some items look once used.
enum Picture {
    emptyWalletPicture = 24,
    openBagPicture,
    emptyBottlePicture,
    usedShortStickPicture,
    usedLongStickPicture
};

/// The numbers of the hot spots, in the order in which hints look for unfinished ones.
enum Spot {
    stoneSpot = 1,
    walletSpot,
    trunkSpot,
    toolboxSpot,
    bambooSpot,
    cacheSpot,
    monkeySpot,
    bagSpot,
    boardSpot,
    cabinetSpot,
    lockerSpot,
    switchboardSpot,
    winchSpot,
    gateLockSpot,
    ladderSpot = 17,
};

// The camp.
constexpr Counter puzzle1{"puzzle1"};   // 1 stone taken
constexpr Counter puzzle2{"puzzle2"};   // 1 pot broken
constexpr Counter puzzle2A{"puzzle2A"}; // 1 ladder set up
constexpr Counter puzzle3{"puzzle3"};   // 1 wallet taken
constexpr Counter puzzle4{"puzzle4"};   // 1 trunk's flap lifted, 2 trunk open, 3 axehead taken
constexpr Counter puzzle4A{"puzzle4A"}; // 1 long stick taken
constexpr Counter puzzle4B{"puzzle4B"}; // 1 short stick taken
constexpr Counter puzzle4C{"puzzle4C"}; // 1 trowelhead taken
constexpr Counter puzzle5{"puzzle5"};   // 1 toolbox open, 2 hammer taken

// The river.
constexpr Counter puzzle6{"puzzle6"};   // 1 bamboo cut, 2 nailed together, 3 ladder taken
constexpr Counter puzzle7A{"puzzle7A"}; // 1 mound dug up, 2 leaf key taken
constexpr Counter puzzle7{"puzzle7"};   // 1 case uncovered, 2 open, 3 opener taken
constexpr Counter puzzle10{"puzzle10"}; // 1 monkey fed, 2 bottle taken

// The lookout.
constexpr Counter puzzle8{"puzzle8"};   // 1 bag taken
constexpr Counter puzzle9{"puzzle9"};   // 1 board taken
constexpr Counter puzzle11{"puzzle11"}; // 1 cabinet open, 2 magnifier taken
constexpr Counter puzzle12{"puzzle12"}; // 1 locker's shutter raised, 2 locker open, 3 torch taken
constexpr Counter puzzle13{"puzzle13"}; // 1 switchboard's battery in, 2 solved, 3 reward begun, 4 left
constexpr Counter puzzle14{"puzzle14"}; // 1 winch open, 2 battery in, 3 solved, 4 reward begun, 5 left
constexpr Counter puzzle15{"puzzle15"}; // 1 tokens home, 2 reward begun, 3 gate open
constexpr Counter puzzle41{"puzzle41"}; // 1 back from the switchboard
constexpr Counter puzzle42{"puzzle42"}; // 1 back from the winch

// Items, looked at closely.
constexpr Counter ipuzzle1{"ipuzzle1"};   // 1 wallet open, 2 red key taken
constexpr Counter ipuzzle1A{"ipuzzle1A"}; // 1 card taken
constexpr Counter ipuzzle2{"ipuzzle2"};   // 1 card seen
constexpr Counter ipuzzle3{"ipuzzle3"};   // 1 axe made, 2 taken
constexpr Counter ipuzzle4{"ipuzzle4"};   // 1 trowel made, 2 taken
constexpr Counter ipuzzle5{"ipuzzle5"};   // 1 bag open, 2 banana taken
constexpr Counter ipuzzle5A{"ipuzzle5A"}; // 1 block battery taken
constexpr Counter ipuzzle6{"ipuzzle6"};   // 1 board turned over
constexpr Counter ipuzzle7{"ipuzzle7"};   // 1 bottle open, 2 tipped out, 3 ring taken
constexpr Counter ipuzzle8{"ipuzzle8"};   // 1 ring magnified
constexpr Counter ipuzzle9{"ipuzzle9"};   // 1 torch unscrewed, 2 round battery taken

} // namespace qm::level11

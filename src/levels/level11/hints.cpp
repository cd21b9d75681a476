#include "levels/level11/hints.hpp"

#include "levels/level11/progress.hpp"

#include <map>

namespace qm::level11 {
namespace {

// clang-format off

const std::map<Task, HintRule> taskHints{
    {takeStone,        {puzzle1 < 1,   glowOnSpot(stoneSpot)}},
    {breakPot,         {puzzle2 < 1,   useItem(stone).from("main1")}},
    {takeWallet,       {puzzle3 < 1,   glowOnSpot(walletSpot)}},
    {takeCard,         {ipuzzle1A < 1, useItem(wallet).deferred()}},
    {takeRedKey,       {ipuzzle1 < 2,  useItem(wallet).deferred()}},
    {readCard,         {ipuzzle2 < 1,  useItem(card).deferred()}},
    {takeAxehead,      {puzzle4 < 3,   glowOnSpot(trunkSpot)}},
    {takeLongStick,    {puzzle4A < 1,  glowOnSpot(trunkSpot)}},
    {takeShortStick,   {puzzle4B < 1,  glowOnSpot(trunkSpot)}},
    {takeTrowelhead,   {puzzle4C < 1,  glowOnSpot(trunkSpot)}},
    {makeAxe,          {ipuzzle3 < 2,  useItem(longStick).deferred()}},
    {makeTrowel,       {ipuzzle4 < 2,  useItem(shortStick).deferred()}},
    {takeHammer,       {puzzle5 < 2,   glowOnSpot(toolboxSpot)}},
    {makeLadder,       {puzzle6 < 3,   glowOnSpot(bambooSpot)}},
    {raiseLadder,      {puzzle2A < 1,  useItem(ladder).from("main1")}},
    {takeBag,          {puzzle8 < 1,   glowOnSpot(bagSpot)}},
    {takeBanana,       {ipuzzle5 < 2,  useItem(bag)}},
    {takeBottle,       {puzzle10 < 2,  glowOnSpot(monkeySpot)}},
    {takeBoard,        {puzzle9 < 1,   glowOnSpot(boardSpot)}},
    {readBoard,        {ipuzzle6 < 1,  useItem(mapBoard).deferred()}},
    {digUpKey,         {puzzle7A < 2,  glowOnSpot(cacheSpot)}},
    {takeOpener,       {puzzle7 < 3,   glowOnSpot(cacheSpot)}},
    {takeRing,         {ipuzzle7 < 3,  useItem(bottle)}},
    {takeMagnifier,    {puzzle11 < 2,  glowOnSpot(cabinetSpot)}},
    {readRing,         {ipuzzle8 < 1,  useItem(ring)}},
    {takeTorch,        {puzzle12 < 3,  glowOnSpot(lockerSpot)}},
    {takeRoundBattery, {ipuzzle9 < 2,  useItem(torch)}},
    {takeBlockBattery, {ipuzzle5A < 1, useItem(bag)}},
};

const Condition lookoutCleared = puzzle8 >= 1 && puzzle9 >= 1;

// Items that have something left in them, by where they come from.

const HintTable campItems{
    {puzzle3 >= 1 && (ipuzzle1A < 1 || ipuzzle1 < 2), useItem(wallet)},
    {ipuzzle1A >= 1 && ipuzzle2 < 1, useItem(card)},
    {puzzle4 >= 3 && puzzle4A >= 1 && ipuzzle3 < 2, useItem(longStick)},
    {puzzle4B >= 1 && puzzle4C >= 1 && ipuzzle4 < 2, useItem(shortStick)},
};

const HintTable lookoutItems{
    {lookoutCleared && (ipuzzle5A < 1 || ipuzzle5 < 2), useItem(bag)},
    {lookoutCleared && ipuzzle6 < 1, useItem(mapBoard)},
};

const HintTable riverItems{
    {puzzle10 >= 2 && puzzle7 >= 3 && ipuzzle7 < 3, useItem(bottle)},
    {ipuzzle7 >= 3 && puzzle11 >= 2 && ipuzzle8 < 1, useItem(ring)},
};

const HintRule openTorch{puzzle12 >= 3 && ipuzzle9 < 2, useItem(torch)};

} // namespace

Hint chain(const std::vector<Task>& tasks, Hint last) {
    HintTable rules{taskHints.at(takeStone), taskHints.at(breakPot), taskHints.at(takeWallet)};
    for (const Task task : tasks)
        rules.push_back(taskHints.at(task));
    rules.push_back({otherwise, std::move(last)});
    return firstOf(std::move(rules));
}

HintTable campHints() {
    const Hint climb = glowOnSpot(ladderSpot, "main1", "main3");
    return HintTable{{puzzle1 >= 1 && puzzle2 < 1, useItem(stone)}, openTorch} + campItems + HintTable{
        {puzzle6 >= 3 && puzzle2A < 1 && puzzle4B >= 1 && puzzle4C >= 1, useItem(ladder)},
        {puzzle2A >= 1 && !lookoutCleared, climb},
    } + lookoutItems + riverItems + HintTable{
        {ipuzzle7 >= 3 && puzzle15 < 3, climb},
        {always, scanSpots()},
        {puzzle15 < 3, backMark()},
        {otherwise, climb},
    };
}

HintTable riverHints() {
    const Condition campCleared = puzzle1 >= 1 && puzzle3 >= 1 && puzzle4 >= 3 && puzzle4A >= 1 &&
                                  puzzle4B >= 1 && puzzle4C >= 1 && puzzle5 >= 2;
    return campItems + HintTable{{puzzle6 >= 3 && puzzle2A < 1, backMark()}} + lookoutItems + riverItems +
           HintTable{
        openTorch,
        {!campCleared, backMark()},
        {puzzle2A >= 1 && puzzle7A >= 2 && !lookoutCleared, backMark()},
        {always, scanSpots()},
        {otherwise, backMark()},
    };
}

HintTable lookoutHints() {
    const Condition readyForRiver = ipuzzle5A >= 1 && ipuzzle5 >= 2 && ipuzzle6 >= 1;
    return lookoutItems + HintTable{{readyForRiver && (puzzle7 < 3 || puzzle10 < 2), backMark()}} + riverItems +
           HintTable{openTorch, {always, scanSpots()}, {otherwise, backMark()}};
}

// clang-format on

} // namespace qm::level11

#pragma once

#include "level/rules/hint.hpp"

namespace qm::level11 {

/// What the player must do, in an order that works. A task's hint leads to it while it is undone.
enum Task {
    takeStone,
    breakPot,
    takeWallet,
    takeCard,
    takeRedKey,
    readCard,
    takeAxehead,
    takeLongStick,
    takeShortStick,
    takeTrowelhead,
    makeAxe,
    makeTrowel,
    takeHammer,
    makeLadder,
    raiseLadder,
    takeBag,
    takeBanana,
    takeBottle,
    takeBoard,
    readBoard,
    digUpKey,
    takeOpener,
    takeRing,
    takeMagnifier,
    readRing,
    takeTorch,
    takeRoundBattery,
    takeBlockBattery,
};

/// The hint of the first of these tasks that is undone, or else `last`. Every chain begins with the stone,
/// the pot and the wallet, which need not be listed.
Hint chain(const std::vector<Task>& tasks, Hint last);

HintTable campHints();
HintTable riverHints();
HintTable lookoutHints();

} // namespace qm::level11

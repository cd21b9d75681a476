#include "levels/level08/pairs_board.hpp"

namespace qm::level08 {
namespace {

constexpr Duration missShownFor = 500ms;
constexpr Duration lastPairShownFor = 300ms;

} // namespace

void PairsBoard::setUp() {
    turnAllDown();
    for (int card = 0; card < Pairs::cardCount; ++card)
        onClick(cardClip(card), [this, card] { turnUp(card); });
}

void PairsBoard::turnAllDown() {
    pairs_ = {};
    show();
}

void PairsBoard::turnUp(int card) {
    if (pairs_.missed())
        return;
    level.playsound("puzzleswap1");
    pairs_.turnUp(card);
    show();
    if (pairs_.missed())
        timers.after(missShownFor, [this] { turnAllDown(); });
    else if (pairs_.solved())
        solve(lastPairShownFor);
}

void PairsBoard::show() const {
    for (int card = 0; card < Pairs::cardCount; ++card)
        cardClip(card).gotoAndStop(pairs_.isUp(card) ? 2 : 1);
    for (int pair = 0; pair < Pairs::pairCount; ++pair)
        clip.child("lamp", pair + 1).gotoAndStop(pairs_.isFound(pair) ? 2 : 1);
}

Clip PairsBoard::cardClip(int card) const {
    return clip.child(card < Pairs::pairCount ? "s" : "a", card % Pairs::pairCount + 1);
}

} // namespace qm::level08

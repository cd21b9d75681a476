#pragma once

#include <bitset>
#include <optional>

namespace qm::level08 {

/// Cards that are turned up two at a time. Cards count from 0, and card n matches card n + `pairCount`.
class Pairs {
public:
    static constexpr int pairCount = 8;
    static constexpr int cardCount = 2 * pairCount;

    /// Does nothing for a card that is up, or after a miss.
    void turnUp(int card);

    bool isUp(int card) const { return up_[card]; }
    bool isFound(int pair) const { return up_[pair] && up_[pair + pairCount]; }
    /// Whether the last two cards differ, which loses the game.
    bool missed() const { return missed_; }
    bool solved() const { return up_.all(); }

private:
    std::bitset<cardCount> up_;
    std::optional<int> unmatched_;
    bool missed_ = false;
};

} // namespace qm::level08

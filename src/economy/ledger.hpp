#pragma once

#include "economy/prices.hpp"

namespace qm {

class SettingsRecord;

/// The rules of paying and earning, kept in the settings record. It knows no panels.
///
/// A `buy` answers whether the player now owns the thing. It takes the whole price or nothing, nothing
/// for what was bought before, and saves the price and the purchase in one write.
class Ledger {
public:
    explicit Ledger(SettingsRecord& settings) : settings_(settings) {}

    int coins() const;
    int food() const;
    int hintPoints() const;

    /// Whether the level needs no food or has had it.
    bool isFed(int level) const;
    bool buyEntry(int level);

    /// Kind 0 is the hint of a hot spot; all other kinds share one list.
    bool isHintPaid(int level, int id, int kind) const;
    bool buyHint(int level, int id, int kind);
    /// The hint of a hot spot is free once its close-up has been opened.
    void recordVisit(int level, int spot);
    void recordHintUse(int level);

    bool isSkipPaid(int level, int puzzle) const;
    bool buyPuzzleSkip(int level, int puzzle);
    void recordSkipReplay(int level, int puzzle);

    bool isLevelSkipped() const;
    bool buyLevelSkip();

    /// In hint points; 0 once it is unlocked.
    int walkthroughPrice(int level) const;
    bool buyWalkthrough(int level);

    bool buyFood(const prices::FoodPack& pack);
    void earnCoins(int coins);
    void earnFood(int food);
    /// Pays a level's mission food, once, and answers how much that was.
    int earnMissionFood(int level);
    /// Answers whether this was the level's first charge.
    bool spendEnergy(int level);

private:
    SettingsRecord& settings_;
};

} // namespace qm

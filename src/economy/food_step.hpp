#pragma once

#include "economy/ledger.hpp"
#include "economy/shop.hpp"
#include "economy/surroundings.hpp"

namespace qm {

/// The meal on a level's start screen, which holds Play back until the level's food is paid.
class FoodStep {
public:
    FoodStep(Ledger& ledger, Shop& shop, EconomySurroundings& game)
        : ledger_(ledger), shop_(shop), game_(game) {}

    void begin(int level, const Clip& TitleBG, const Clip& btnPlay);
    /// Shows the balances, if the start screen is still there.
    void refresh();

private:
    void foodfun(int level);
    void showFed();

    Ledger& ledger_;
    Shop& shop_;
    EconomySurroundings& game_;
    Clip TitleBG_;
};

} // namespace qm

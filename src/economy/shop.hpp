#pragma once

#include "economy/ledger.hpp"
#include "economy/surroundings.hpp"
#include "economy/video_offers.hpp"

#include <functional>
#include <string_view>

namespace qm {

/// The earn-coins panel: a page with a video for coins, a page of food packs, and a popup with a video
/// for food.
class Shop {
public:
    /// Why the player has come, which decides when the panel closes by itself. Closing it ends the errand.
    struct Errand {
        bool staysOpenAfterFood = false;
        int coinsWanted = 0;          ///< if any, the panel closes once the player has as many
        std::function<void()> resume; ///< what waited for those coins
    };

    /// `traded` runs after each purchase.
    Shop(Ledger& ledger, VideoOffers& videos, EconomySurroundings& game, std::function<void()> traded)
        : ledger_(ledger), videos_(videos), game_(game), traded_(std::move(traded)) {}

    void build(const Clip& holder);
    void openForCoins(Errand errand);
    void openForFood();
    void close();
    /// Shows the balances, and ends an errand for coins that they now satisfy.
    void refresh();

private:
    void showCoinPage();
    void showFoodPage();
    /// Says which is lacking, "food" or "coins".
    void showFoodPopup(std::string_view lacking);
    void buy(const prices::FoodPack& pack);
    void handOver(int food);

    Ledger& ledger_;
    VideoOffers& videos_;
    EconomySurroundings& game_;
    std::function<void()> traded_;
    Clip mcEarnCoins_;
    Clip stall_;
    Errand errand_;
};

} // namespace qm

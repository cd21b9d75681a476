#pragma once

#include "economy/ledger.hpp"
#include "economy/shop.hpp"
#include "economy/surroundings.hpp"
#include "economy/video_offers.hpp"

#include <functional>

namespace qm {

/// Sells a level's help: hints, puzzle skips, the level skip and the walkthrough. What the player can
/// afford and has already agreed to is granted at once; the rest goes through a panel.
class HelpDesk {
public:
    using Callback = std::function<void(bool)>;

    HelpDesk(Ledger& ledger, Shop& shop, VideoOffers& videos, EconomySurroundings& game)
        : ledger_(ledger), shop_(shop), videos_(videos), game_(game) {}

    void build(const Clip& shell);
    /// Takes the open panel away, and with it whatever it would have granted.
    void close();
    /// Grants the hint that waits on the hint panel, if there is a coin for it now.
    void serveWaitingHint();

    void sellHint(Callback callback, int level, int id, int kind);
    void sellPuzzleSkip(int level, int puzzle, const Callback& callback);
    void sellLevelSkip(Callback callback);
    void WalkthorughAction(int level);

private:
    /// Opens a panel on its page for a balance that covers the price or for one that does not, with a
    /// close button that only closes it. Answers the clip that holds the page.
    Clip open(const Clip& panel, std::string_view pages, int price, int balance);
    void sendToShop(int coinsWanted, std::function<void()> resume = {});
    bool grantHint(const Callback& callback, int level, int id, int kind);
    void grantWalkthrough(int level);

    Ledger& ledger_;
    Shop& shop_;
    VideoOffers& videos_;
    EconomySurroundings& game_;
    Clip mcHintPuzzleContainer_;
    Clip mcSkipPuzzleContainer_;
    Clip mcSkiplevelContainer_;
    Clip mcWalkthrough_;
    Clip open_;
    std::function<void()> waitingHint_;
};

} // namespace qm

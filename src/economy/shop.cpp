#include "economy/shop.hpp"

#include "economy/panel_tools.hpp"

#include <utility>

namespace qm {

void Shop::build(const Clip& holder) {
    close();
    mcEarnCoins_ = buildPanel(game_, holder, "earncoin_panel_mc", "mcEarnCoins");
    stall_ = mcEarnCoins_["Smc22"];
    onTap(game_, stall_["btnClose"], [this] { close(); });
    onTap(game_, stall_["coinTab"], [this] { showCoinPage(); });
    onTap(game_, stall_["foodTab"], [this] { showFoodPage(); });
}

void Shop::openForCoins(Errand errand) {
    errand_ = std::move(errand);
    showCoinPage();
    popUp(mcEarnCoins_);
    game_.shopShown(true);
    refresh();
}

void Shop::openForFood() {
    openForCoins({});
    showFoodPage();
    showFoodPopup("food");
}

void Shop::close() {
    errand_ = {};
    if (!mcEarnCoins_.visible())
        return;
    videos_.stopBusyIndicator();
    mcEarnCoins_.hide();
    game_.shopShown(false);
}

void Shop::refresh() {
    stall_["ctxt"].setText(ledger_.coins());
    stall_["ftxt"].setText(ledger_.food());
    stall_["txtgold"].setText(ledger_.hintPoints());

    if (errand_.coinsWanted == 0 || ledger_.coins() < errand_.coinsWanted)
        return;
    const auto resume = std::move(errand_.resume);
    close();
    if (resume)
        resume();
}

void Shop::showCoinPage() {
    stall_.gotoAndStop("coins");
    stall_["popup3"].hide();
    stall_["cp1.r1"].setText(gain(prices::videoCoins));
    onTap(game_, stall_["cp1"], [this] {
        videos_.request(VideoPurpose::shopCoins, stall_["pros1"],
                        [this] { ledger_.earnCoins(prices::videoCoins); });
    });
}

void Shop::showFoodPage() {
    stall_.gotoAndStop("food");
    stall_["popup3"].hide();
    int number = 0;
    for (const prices::FoodPack& pack : prices::foodPacks) {
        const Clip button = stall_.child("pack", ++number);
        button["food"].setText(pack.food);
        button["price"].setText(pack.coins);
        onTap(game_, button, [this, &pack] { buy(pack); });
    }
}

void Shop::showFoodPopup(std::string_view lacking) {
    const Clip popup = stall_["popup3"];
    popUp(popup);
    popup["reason"].gotoAndStop(lacking);
    popup["adbtn.r1"].setText(gain(prices::videoFood));
    onTap(game_, popup["closePopup"], [popup] { popup.hide(); });
    onTap(game_, popup["adbtn"], [this, popup] {
        videos_.request(VideoPurpose::shopFood, popup["pros1"], [this] {
            ledger_.earnFood(prices::videoFood);
            handOver(prices::videoFood);
        });
    });
}

void Shop::buy(const prices::FoodPack& pack) {
    if (!ledger_.buyFood(pack))
        return showFoodPopup("coins");
    handOver(pack.food);
    traded_();
}

void Shop::handOver(int food) {
    if (!errand_.staysOpenAfterFood)
        return close();
    stall_["popup3"].hide();
    stall_["handover"].gotoAndPlay(2);
    stall_["handover.txt"].setText(gain(food));
}

} // namespace qm

#include "economy/help_desk.hpp"

#include "economy/panel_tools.hpp"

#include <utility>

namespace qm {

void HelpDesk::build(const Clip& shell) {
    close();
    mcSkiplevelContainer_ = buildPanel(game_, shell["Lskip"], "levelskip_mc", "mcSkiplevelContainer");
    mcSkipPuzzleContainer_ =
        buildPanel(game_, shell["Smc1"], "mcSkipPuzzleContainer_mc", "mcSkipPuzzleContainer");
    mcWalkthrough_ = buildPanel(game_, shell["Wmc1"], "mcWalkthrough_mc", "mcWalkthrough");
    mcHintPuzzleContainer_ =
        buildPanel(game_, shell["Hmc1"], "mcHintPuzzleContainer_mc", "mcHintPuzzleContainer");
    // No level sells puzzle videos or background hints, so these two stay hidden.
    buildPanel(game_, shell["Vmc1"], "mcVideoPuzzleContainer_mc", "mcVideoPuzzleContainer");
    buildPanel(game_, shell["BGmc1"], "BGHintContainer_mc", "BGHintPuzzleContainer");
}

void HelpDesk::close() {
    if (open_ == mcHintPuzzleContainer_)
        videos_.stopBusyIndicator();
    waitingHint_ = {};
    std::exchange(open_, {}).hide();
}

Clip HelpDesk::open(const Clip& panel, std::string_view pages, int price, int balance) {
    close();
    open_ = panel;
    popUp(panel);
    const Clip page = panel[pages];
    page.gotoAndStop(balance >= price ? "enough" : "short");
    page["mc.txt"].setText(price);
    page["balance"].setText(balance);
    onTap(game_, page["btnClose"], [this] { close(); });
    return page;
}

void HelpDesk::sendToShop(int coinsWanted, std::function<void()> resume) {
    close();
    shop_.openForCoins({.coinsWanted = coinsWanted, .resume = std::move(resume)});
}

void HelpDesk::sellHint(Callback callback, int level, int id, int kind) {
    ledger_.recordHintUse(level);
    if (grantHint(callback, level, id, kind))
        return;

    const Clip page = open(mcHintPuzzleContainer_, "mcHintPuzzle", prices::hint, ledger_.coins());
    waitingHint_ = [=, this] { grantHint(callback, level, id, kind); };
    page["adbtn.r1"].setText(gain(prices::videoCoins));
    onTap(game_, page["btnConfirm"], [this] { sendToShop(prices::hint, waitingHint_); });
    onTap(game_, page["adbtn"], [this, page] {
        videos_.request(VideoPurpose::hint, page["pros1"], [this] { ledger_.earnCoins(prices::videoCoins); });
    });
}

void HelpDesk::serveWaitingHint() {
    if (!waitingHint_ || ledger_.coins() < prices::hint)
        return;
    const auto grant = std::move(waitingHint_);
    close();
    grant();
}

bool HelpDesk::grantHint(const Callback& callback, int level, int id, int kind) {
    if (!ledger_.buyHint(level, id, kind))
        return false;
    game_.updateCoins();
    callback(true);
    return true;
}

void HelpDesk::sellPuzzleSkip(int level, int puzzle, const Callback& callback) {
    if (ledger_.buyPuzzleSkip(level, puzzle)) {
        game_.updateCoins();
        return callback(true);
    }
    const int price = prices::puzzleSkip(level);
    const Clip page = open(mcSkipPuzzleContainer_, "mcSkipPuzzle", price, ledger_.coins());
    onTap(game_, page["btnConfirm"], [this, price] { sendToShop(price); });
}

void HelpDesk::sellLevelSkip(Callback callback) {
    const Clip page = open(mcSkiplevelContainer_, "mcSkiplevel", prices::levelSkip, ledger_.coins());
    onTap(game_, page["btnConfirm"], [this, callback] {
        if (!ledger_.buyLevelSkip())
            return sendToShop(prices::levelSkip);
        close();
        game_.updateCoins();
        callback(true);
    });
    onTap(game_, page["btnClose"], [this, callback] {
        close();
        callback(false);
    });
}

void HelpDesk::WalkthorughAction(int level) {
    const int price = ledger_.walkthroughPrice(level);
    if (price == 0)
        return grantWalkthrough(level);
    const Clip page = open(mcWalkthrough_, "mcWalk", price, ledger_.hintPoints());
    // The shop sells no hint points, so with too few of them the button only closes the panel.
    onTap(game_, page["btnConfirm"], [this, level] {
        close();
        grantWalkthrough(level);
    });
}

void HelpDesk::grantWalkthrough(int level) {
    if (ledger_.buyWalkthrough(level))
        game_.openWalkthroughPage(level);
}

} // namespace qm

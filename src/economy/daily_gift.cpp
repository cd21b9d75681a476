#include "economy/daily_gift.hpp"

#include "economy/panel_tools.hpp"
#include "platform/host.hpp"

#include <string>

namespace qm {
namespace {

std::string twoDigits(long number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

void DailyGift::InitDailyBonus(const Clip& shell) {
    shell_ = shell;
    BonusBox_ = shell["BonusBox"];
    BonusBox_.hide();
    BonusBox_.onFrame("open", [this] { FinboxFun(); });
    BonusBox_.onFrame("gone", [this] {
        BonusBox_.hide();
        shell_["bonus"].show();
        tick();
    });

    const Clip notice = shell["mcGiftNotFound"];
    onTap(game_, notice["btnClose"], [notice] { notice.hide(); });
    shell["bonus"].on(Pointer::click, [this] { buttonTapped(); });

    tick();
    if (calendar_.isReady())
        openBox();
}

void DailyGift::tick() {
    timers_.cancelAll();
    if (!BonusBox_)
        return;
    timers_.after(1s, [this] { tick(); });

    const std::chrono::hh_mm_ss left{calendar_.update(system_.wallClock())};
    const Clip timer = shell_["GiftTimer"];
    timer.setVisible(!calendar_.isReady());
    timer["Ttxt1"].setText(twoDigits(left.hours().count()));
    timer["Ttxt2"].setText(twoDigits(left.minutes().count()));
    timer["Ttxt3"].setText(twoDigits(left.seconds().count()));
    shell_["bonus"].gotoAndStop(calendar_.isReady() ? "ready" : "waiting");
    shell_["mcGiftBox.Nxt_Reward_txt"].setText(calendar_.amount());
}

void DailyGift::buttonTapped() {
    tick();
    if (calendar_.isReady())
        return openBox();
    popUp(shell_["mcGiftNotFound"]);
}

void DailyGift::openBox() {
    shell_["bonus"].hide();
    popUp(BonusBox_);
    BonusBox_["coinTxt"].setText(ledger_.coins());
    BonusBox_["r1"].setText(calendar_.amount());
}

void DailyGift::FinboxFun() {
    BonusBox_.stop();
    const int gift = calendar_.amount();
    BonusBox_["watchAD.r2"].setText(2 * gift);
    BonusBox_["clm"].on(Pointer::click, [this] { claim(); });
    onTap(game_, BonusBox_["watchAD"], [this, gift] {
        videos_.request(VideoPurpose::doubleGift, BonusBox_["pros"], [this, gift] { payDouble(gift); });
    });
}

void DailyGift::claim() {
    calendar_.claim(system_.wallClock());
    BonusBox_["coinTxt"].setText(ledger_.coins());
    BonusBox_.gotoAndPlay("taken");
}

/// The player may have taken the gift, or left the title, while the video was on its way.
void DailyGift::payDouble(int gift) {
    calendar_.claim(system_.wallClock(), gift);
    if (BonusBox_.label() != "open")
        return;
    BonusBox_["r1"].setText(2 * gift);
    BonusBox_["coinTxt"].setText(ledger_.coins());
    BonusBox_["watchAD"].hide();
    BonusBox_["clm"].moveTo({stageWidth / 2, BonusBox_["clm"].toStage({}).y});
}

} // namespace qm

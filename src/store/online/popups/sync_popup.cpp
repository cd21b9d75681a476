#include "store/online/popups/sync_popup.hpp"

#include "store/online/online_context.hpp"

#include <utility>

namespace qm {

SyncPopup::SyncPopup(Clip clip, OnlineSurroundings& game) : clip_(std::move(clip)), game_(game) {
    clip_["LoadcloudSave"].on(Pointer::click, [this] { askToConfirm(Choice::loadCloud); });
    clip_["LoadlocalSave"].on(Pointer::click, [this] { askToConfirm(Choice::keepLocal); });
    clip_["alert.yes"].on(Pointer::click, [this] { proceed(); });
    clip_["alert.no"].on(Pointer::click, [this] { clip_["alert"].hide(); });
    clip_["btnClose"].on(Pointer::click, [this] {
        game_.btnSoundFun();
        clip_.hide();
    });
}

void SyncPopup::ShowSyncPop(Reason reason, const Tally& inCloud, const Tally& local,
                            std::function<void(Choice)> carryOut) {
    carryOut_ = std::move(carryOut);
    fill(inCloud, "");
    fill(local, "_local");
    clip_["cloud_alert"].gotoAndStop(static_cast<int>(reason));
    clip_.show();
}

void SyncPopup::fill(const Tally& tally, const std::string& suffix) const {
    clip_["lvl_count" + suffix].setText(tally.levels);
    clip_["coin_count" + suffix].setText(":" + std::to_string(tally.coins));
    clip_["bat_count" + suffix].setText(":" + std::to_string(tally.food));
}

void SyncPopup::askToConfirm(Choice choice) {
    game_.btnSoundFun();
    choice_ = choice;
    clip_["alert.sure_txt"].gotoAndStop(static_cast<int>(choice));
    clip_["alert"].show();
}

void SyncPopup::proceed() {
    clip_["alert"].hide();
    clip_.hide();
    if (const auto carryOut = std::exchange(carryOut_, nullptr))
        carryOut(choice_);
}

} // namespace qm

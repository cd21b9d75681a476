#include "economy/video_offers.hpp"

#include "store/settings_record.hpp"

#include <utility>

namespace qm {

void VideoOffers::request(VideoPurpose purpose, const Clip& busyIndicator, std::function<void()> pay) {
    settings_.set(key::pendingVideoReward, static_cast<int>(purpose));
    pay_ = std::move(pay);

    stopBusyIndicator();
    busyIndicator_ = busyIndicator;
    busyIndicator.onFrame(busyIndicator.frameCount(), [busyIndicator] { busyIndicator.gotoAndPlay(2); });
    busyIndicator.show();
    busyIndicator.gotoAndPlay(2);

    game_.displayIncentivizedAd();
}

bool VideoOffers::payReward() {
    const auto pay = std::exchange(pay_, {});
    if (!pay)
        return false;
    settings_.set(key::pendingVideoReward, 0);
    pay();
    return true;
}

void VideoOffers::stopBusyIndicator() {
    busyIndicator_.hide();
    busyIndicator_.gotoAndStop(1);
}

} // namespace qm

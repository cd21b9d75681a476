#pragma once

#include "platform/options.hpp"
#include "services/adverts/advert_service.hpp"

#include <functional>

namespace qm {

class Analytics;

/// The game's side of the advertising service: when to ask for which advert, and what its reports set off.
class Adverts final : private AdvertListener {
public:
    struct Reactions {
        std::function<void()> continueFun;        ///< an advert no longer covers the game
        std::function<void()> doWatchVideoAction; ///< a video has earned its reward
        std::function<void()> stopBusyIndicators; ///< no video is awaited any more
    };

    /// Without a service, as on a host that has none, every operation does nothing.
    Adverts(AdvertService* service, const AdvertIds& ids, const Analytics& analytics, Reactions game)
        : service_(service), ids_(ids), analytics_(analytics), game_(std::move(game)) {}

    /// Starts the service, and asks for the banner and the first interstitial.
    void a_startFun();
    void PreloadRewardVideo() { load(AdvertKind::rewardedVideo); }
    void ShowBanner() { setBannerVisible(true); }
    void HideBanner() { setBannerVisible(false); }
    /// The interstitial of a level's entry: shows one that is ready, or else asks for one for the next time.
    void funCalGoogleVideo();
    /// Shows a rewarded video now, or as soon as one has loaded.
    void displayIncentivizedAd();
    /// Asks again for what may have failed while the network was away.
    void networkReturned();

private:
    void load(AdvertKind kind);
    bool isReady(AdvertKind kind) const { return service_ && service_->isReady(kind); }
    void setBannerVisible(bool visible);

    void onAdLoaded(AdvertKind kind) override;
    void onAdFailed(AdvertKind kind) override;
    void onAdOpened(AdvertKind kind) override;
    void onRewardedVideoRewarded() override { game_.doWatchVideoAction(); }
    void onAdClosed(AdvertKind kind) override;

    AdvertService* service_;
    const AdvertIds& ids_;
    const Analytics& analytics_;
    Reactions game_;
    bool IWantToSeeVideoNow_ = false;
};

} // namespace qm

#include "services/adverts/adverts.hpp"

#include "services/analytics/analytics.hpp"

#include <utility>

namespace qm {
namespace {

const std::string& unitId(const AdvertIds& ids, AdvertKind kind) {
    if (kind == AdvertKind::banner)
        return ids.banner;
    return kind == AdvertKind::interstitial ? ids.interstitial : ids.rewardedVideo;
}

} // namespace

void Adverts::a_startFun() {
    if (!service_)
        return;
    service_->start(ids_.application, *this);
    HideBanner();
    load(AdvertKind::banner);
    load(AdvertKind::interstitial);
}

void Adverts::funCalGoogleVideo() {
    analytics_.logFullVideoRequestEvent();
    if (isReady(AdvertKind::interstitial))
        service_->show(AdvertKind::interstitial);
    else
        load(AdvertKind::interstitial);
}

void Adverts::displayIncentivizedAd() {
    if (isReady(AdvertKind::rewardedVideo))
        return service_->show(AdvertKind::rewardedVideo);
    IWantToSeeVideoNow_ = true;
    PreloadRewardVideo();
}

void Adverts::networkReturned() {
    if (!isReady(AdvertKind::interstitial))
        load(AdvertKind::interstitial);
    load(AdvertKind::banner);
}

void Adverts::load(AdvertKind kind) {
    if (service_)
        service_->load(kind, unitId(ids_, kind));
}

void Adverts::setBannerVisible(bool visible) {
    if (service_)
        service_->setBannerVisible(visible);
}

void Adverts::onAdLoaded(AdvertKind kind) {
    if (kind == AdvertKind::rewardedVideo && std::exchange(IWantToSeeVideoNow_, false) && isReady(kind))
        service_->show(kind);
}

void Adverts::onAdFailed(AdvertKind) {
    game_.stopBusyIndicators();
}

void Adverts::onAdOpened(AdvertKind kind) {
    if (kind == AdvertKind::interstitial)
        analytics_.logFullVideoSuccessEvent();
    if (kind != AdvertKind::rewardedVideo)
        return;
    analytics_.logRewardVideoSuccessEvent();
    game_.stopBusyIndicators();
}

void Adverts::onAdClosed(AdvertKind kind) {
    game_.continueFun();
    load(kind);
}

} // namespace qm

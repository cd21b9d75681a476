#include "services/adverts/house_adverts.hpp"

#include "platform/display/stage.hpp"
#include "platform/files/files.hpp"

#include <utility>

namespace qm {
namespace {

constexpr Duration loadingTime = 300ms;

const char* className(AdvertKind kind) {
    if (kind == AdvertKind::banner)
        return "house_banner";
    return kind == AdvertKind::interstitial ? "house_interstitial" : "house_video";
}

} // namespace

/// Without its package the provider still answers: every advert then fails to load.
void HouseAdverts::start(const std::string&, AdvertListener& listener) {
    listener_ = &listener;
    try {
        cards_ = Package::read(host_.packages.read("ADVERTS" + std::string(Package::extension)).value_or(""));
    } catch (const std::runtime_error& error) {
        host_.system.warn(std::string("No adverts: ") + error.what());
    }
}

void HouseAdverts::load(AdvertKind kind, const std::string& unitId) {
    if (slot(kind).loading.running())
        return;
    const bool available = !unitId.empty() && cards_.getClass(className(kind));
    slot(kind).loading = timers_.after(loadingTime, [this, kind, available] {
        slot(kind).loading = {};
        if (available)
            arrive(kind);
        else
            listener_->onAdFailed(kind);
    });
}

void HouseAdverts::arrive(AdvertKind kind) {
    slot(kind).ready = true;
    if (kind == AdvertKind::banner && !banner_) {
        banner_ = host_.stage.root().add(cards_.getClass(className(kind)), "banner");
        banner_.setVisible(bannerVisible_);
        advert_.bringToFront();
    }
    listener_->onAdLoaded(kind);
}

void HouseAdverts::setBannerVisible(bool visible) {
    if (visible && !bannerVisible_ && banner_)
        showNextCard(banner_, AdvertKind::banner);
    bannerVisible_ = visible;
    banner_.setVisible(visible);
}

void HouseAdverts::show(AdvertKind kind) {
    if (kind == AdvertKind::banner || !isReady(kind))
        return;
    slot(kind).ready = false;
    deactivate_();

    covering_ = kind;
    advert_ = host_.stage.root().add(cards_.getClass(className(kind)), "advert");
    advert_["btnClose"].on(Pointer::click, [this] { dismiss(); });
    if (kind == AdvertKind::rewardedVideo)
        runVideo();
    else
        showNextCard(advert_, kind);
    timers_.after(0ms, [this, kind] { listener_->onAdOpened(kind); });
}

void HouseAdverts::showNextCard(const Clip& cards, AdvertKind kind) {
    cards.gotoAndStop(slot(kind).shown++ % cards.frameCount() + 1);
}

void HouseAdverts::runVideo() {
    advert_.onFrame("earned", [this] { listener_->onRewardedVideoRewarded(); });
    advert_.onFrame("end", [this] { dismiss(); });
    if (!inBackground_)
        advert_.play();
}

void HouseAdverts::setInBackground(bool inBackground) {
    inBackground_ = inBackground;
    if (covering_ != AdvertKind::rewardedVideo)
        return;
    if (inBackground)
        advert_.stop();
    else
        advert_.play();
}

bool HouseAdverts::dismiss() {
    if (!advert_)
        return false;
    std::exchange(advert_, {}).remove();
    listener_->onAdClosed(covering_);
    return true;
}

} // namespace qm

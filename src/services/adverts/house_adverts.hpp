#pragma once

#include "platform/host.hpp"
#include "platform/package/package.hpp"
#include "platform/time/timers.hpp"
#include "services/adverts/advert_service.hpp"

#include <array>
#include <functional>

namespace qm {

/// The local provider: the cards of the village's own businesses, from the package ADVERTS. They lie on
/// the stage above the whole game.
class HouseAdverts final : public AdvertService {
public:
    /// `deactivate` tells the game that an advert covers it.
    HouseAdverts(const Host& host, std::function<void()> deactivate)
        : host_(host), deactivate_(std::move(deactivate)), timers_(host.stage) {}

    void start(const std::string& applicationId, AdvertListener& listener) override;
    void load(AdvertKind kind, const std::string& unitId) override;
    bool isReady(AdvertKind kind) const override { return slot(kind).ready && !advert_; }
    void show(AdvertKind kind) override;
    void setBannerVisible(bool visible) override;

    // An advert that covers the game is the first to hear from the host.

    /// A video stands still in the background, so that only what was watched counts.
    void setInBackground(bool inBackground);
    /// Closes the advert that covers the game, and answers whether there was one.
    bool dismiss();

private:
    struct Slot {
        Timer loading;
        bool ready = false;
        int shown = 0; ///< how many there have been, so that the businesses take turns
    };

    Slot& slot(AdvertKind kind) { return slots_[static_cast<std::size_t>(kind)]; }
    const Slot& slot(AdvertKind kind) const { return slots_[static_cast<std::size_t>(kind)]; }
    void arrive(AdvertKind kind);
    void showNextCard(const Clip& cards, AdvertKind kind);
    void runVideo();

    const Host& host_;
    std::function<void()> deactivate_;
    AdvertListener* listener_ = nullptr;
    Package cards_;
    Timers timers_;
    std::array<Slot, 3> slots_;
    Clip banner_;
    Clip advert_; ///< the one that covers the game
    AdvertKind covering_ = AdvertKind::interstitial;
    bool bannerVisible_ = false;
    bool inBackground_ = false;
};

} // namespace qm

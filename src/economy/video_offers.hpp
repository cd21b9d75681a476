#pragma once

#include "economy/surroundings.hpp"
#include "platform/display/clip.hpp"

#include <functional>

namespace qm {

class SettingsRecord;

/// Where a rewarded video was asked for. The numbers are saved as `claimstr`.
enum class VideoPurpose { shopCoins = 0, hint = 104, shopFood = 204, doubleGift = 304 };

/// The one rewarded video that has been asked for, with what its button promised.
class VideoOffers {
public:
    VideoOffers(SettingsRecord& settings, EconomySurroundings& game) : settings_(settings), game_(game) {}

    /// Asks for a video in place of any earlier request, and runs `busyIndicator` meanwhile.
    void request(VideoPurpose purpose, const Clip& busyIndicator, std::function<void()> pay);
    /// Keeps the promise. Answers false if there is none, or it has been kept already.
    bool payReward();
    void stopBusyIndicator();

private:
    SettingsRecord& settings_;
    EconomySurroundings& game_;
    Clip busyIndicator_;
    std::function<void()> pay_;
};

} // namespace qm

#pragma once

#include "platform/display/clip.hpp"

namespace qm {

class OnlineSurroundings;

/// What a player compares two copies of their progress by.
struct Tally {
    int levels = 0;
    int coins = 0;
    int food = 0;
};

/// Lets the player choose, and confirm, between the cloud's progress and the device's.
class SyncPopup {
public:
    /// The frames of the heading, `cloud_alert`.
    enum class Reason { asked = 1, cloudAhead };
    /// The frames of the confirmation's question, `sure_txt`.
    enum class Choice { keepLocal = 1, loadCloud };

    SyncPopup(Clip clip, OnlineSurroundings& game);
    SyncPopup(const SyncPopup&) = delete;
    SyncPopup& operator=(const SyncPopup&) = delete;

    /// `carryOut` is not called if the player closes the popup. A choice that was then still unconfirmed
    /// is put to them again at the next showing.
    void ShowSyncPop(Reason reason, const Tally& inCloud, const Tally& local,
                     std::function<void(Choice)> carryOut);

private:
    void fill(const Tally& tally, const std::string& suffix) const;
    void askToConfirm(Choice choice);
    void proceed();

    Clip clip_;
    OnlineSurroundings& game_;
    Choice choice_ = Choice::keepLocal;
    std::function<void(Choice)> carryOut_;
};

} // namespace qm

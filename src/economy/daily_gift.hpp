#pragma once

#include "economy/gift_calendar.hpp"
#include "economy/ledger.hpp"
#include "economy/surroundings.hpp"
#include "economy/video_offers.hpp"
#include "platform/time/timers.hpp"

namespace qm {

class System;

/// The daily gift on the title: its button, its countdown and the parcel that opens.
class DailyGift {
public:
    DailyGift(Stage& stage, const System& system, SettingsRecord& settings, const Ledger& ledger,
              VideoOffers& videos, EconomySurroundings& game)
        : system_(system), ledger_(ledger), videos_(videos), game_(game), calendar_(settings),
          timers_(stage) {}

    void InitDailyBonus(const Clip& shell);

private:
    /// Shows how the wait stands, and keeps doing so for as long as the title is shown.
    void tick();
    void buttonTapped();
    void openBox();
    void FinboxFun();
    void claim();
    void payDouble(int gift);

    const System& system_;
    const Ledger& ledger_;
    VideoOffers& videos_;
    EconomySurroundings& game_;
    GiftCalendar calendar_;
    Timers timers_;
    Clip shell_;
    Clip BonusBox_;
};

} // namespace qm

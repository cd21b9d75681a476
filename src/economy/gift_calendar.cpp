#include "economy/gift_calendar.hpp"

#include "economy/prices.hpp"
#include "store/settings_record.hpp"

#include <algorithm>

namespace qm {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

milliseconds sinceEpoch(GiftCalendar::Instant instant) {
    return std::chrono::floor<milliseconds>(instant.time_since_epoch());
}

} // namespace

seconds GiftCalendar::update(Instant now) {
    if (isReady())
        return seconds::zero();

    const milliseconds start{settings_[key::giftWaitStart]};
    if (start == milliseconds::zero() || start > sinceEpoch(now)) {
        startWait(now);
        settings_.MainStorage();
        return prices::giftWait;
    }

    const seconds waited = std::chrono::floor<seconds>(sinceEpoch(now) - start);
    const seconds left = std::max(prices::giftWait - waited, seconds::zero());
    settings_.set(key::giftWaitLeft, static_cast<int>(left.count()));
    if (left == seconds::zero()) {
        settings_.set(key::giftBoxAvailable, true);
        settings_.set(key::giftWaitDue, false);
        settings_.set(key::giftWaitStart, 0);
        settings_.MainStorage();
    }
    return left;
}

bool GiftCalendar::isReady() const {
    return settings_[key::giftBoxAvailable];
}

int GiftCalendar::amount() const {
    return prices::BonusRewards.at(settings_[key::giftStep]);
}

void GiftCalendar::claim(Instant now, int extra) {
    if (isReady()) {
        settings_.add(key::totalCoins, amount());
        const int gifts = prices::BonusRewards.size();
        settings_.set(key::giftStep, (settings_[key::giftStep] + 1) % gifts);
        startWait(now);
    }
    settings_.add(key::totalCoins, extra);
    settings_.MainStorage();
}

void GiftCalendar::startWait(Instant now) {
    settings_.set(key::giftBoxAvailable, false);
    settings_.set(key::giftWaitDue, true);
    settings_.set(key::giftWaitStart, sinceEpoch(now).count());
    settings_.set(key::giftWaitLeft, static_cast<int>(prices::giftWait.count()));
}

} // namespace qm

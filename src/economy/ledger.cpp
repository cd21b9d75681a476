#include "economy/ledger.hpp"

#include "store/settings_record.hpp"

#include <string>

namespace qm {
namespace {

/// The use of hints is recorded until this level's mission reward has been given.
constexpr int lastLevelOfHintRecord = 2;

std::string paidItem(int level, int id) {
    return std::to_string(level) + std::to_string(id);
}

const key::PaidItems& hintList(int kind) {
    return kind == 0 ? key::paidSceneHints : key::paidCloseUpHints;
}

bool take(SettingsRecord& settings, const key::Integer& balance, int price) {
    if (settings[balance] < price)
        return false;
    settings.add(balance, -price);
    return true;
}

template <class T>
bool buyOnce(SettingsRecord& settings, const SetSetting<T>& owned, std::type_identity_t<T> item,
             const key::Integer& balance, int price) {
    if (settings.contains(owned, item))
        return true;
    if (!take(settings, balance, price))
        return false;
    settings.insert(owned, item);
    settings.MainStorage();
    return true;
}

} // namespace

int Ledger::coins() const {
    return settings_[key::totalCoins];
}

int Ledger::food() const {
    return settings_[key::food];
}

int Ledger::hintPoints() const {
    return settings_[key::hintPoints];
}

bool Ledger::isFed(int level) const {
    return prices::entryFood(level) == 0 || settings_.contains(key::fedLevels, level);
}

bool Ledger::buyEntry(int level) {
    return buyOnce(settings_, key::fedLevels, level, key::food, prices::entryFood(level));
}

bool Ledger::isHintPaid(int level, int id, int kind) const {
    return settings_.contains(hintList(kind), paidItem(level, id));
}

bool Ledger::buyHint(int level, int id, int kind) {
    return buyOnce(settings_, hintList(kind), paidItem(level, id), key::totalCoins, prices::hint);
}

void Ledger::recordVisit(int level, int spot) {
    settings_.edit(key::paidSceneHints).append(paidItem(level, spot));
}

void Ledger::recordHintUse(int level) {
    if (!settings_.contains(key::rewardedMissions, lastLevelOfHintRecord))
        settings_.insert(key::levelsWithPaidHints, level);
    settings_.MainStorage();
}

bool Ledger::isSkipPaid(int level, int puzzle) const {
    return settings_.contains(key::paidPuzzleSkips, paidItem(level, puzzle));
}

bool Ledger::buyPuzzleSkip(int level, int puzzle) {
    return buyOnce(settings_, key::paidPuzzleSkips, paidItem(level, puzzle), key::totalCoins,
                   prices::puzzleSkip(level));
}

void Ledger::recordSkipReplay(int level, int puzzle) {
    settings_.add(key::skipsThisLaunch, 1);
    settings_.insert(key::paidPuzzleSkips, paidItem(level, puzzle));
    settings_.MainStorage();
}

bool Ledger::isLevelSkipped() const {
    return settings_[key::levelSkipped];
}

bool Ledger::buyLevelSkip() {
    if (!take(settings_, key::totalCoins, prices::levelSkip))
        return false;
    settings_.set(key::levelSkipped, true);
    settings_.MainStorage();
    return true;
}

int Ledger::walkthroughPrice(int level) const {
    return settings_.contains(key::paidWalkthroughs, level) ? 0 : prices::walkthroughHintPoints(level);
}

bool Ledger::buyWalkthrough(int level) {
    return buyOnce(settings_, key::paidWalkthroughs, level, key::hintPoints,
                   prices::walkthroughHintPoints(level));
}

bool Ledger::buyFood(const prices::FoodPack& pack) {
    if (!take(settings_, key::totalCoins, pack.coins))
        return false;
    earnFood(pack.food);
    return true;
}

void Ledger::earnCoins(int coins) {
    settings_.add(key::totalCoins, coins);
    settings_.MainStorage();
}

void Ledger::earnFood(int food) {
    settings_.add(key::food, food);
    settings_.MainStorage();
}

int Ledger::earnMissionFood(int level) {
    const int food = prices::missionFood(level);
    if (food == 0 || settings_.contains(key::rewardedMissions, level))
        return 0;
    settings_.insert(key::rewardedMissions, level);
    earnFood(food);
    return food;
}

bool Ledger::spendEnergy(int level) {
    if (settings_.at(key::energyCharged, level) == level)
        return false;
    settings_.set(key::energyCharged, level, level);
    settings_.add(key::energy, -prices::energy(level));
    settings_.add(key::energyForLevels, -prices::energy(level));
    settings_.MainStorage();
    return true;
}

} // namespace qm

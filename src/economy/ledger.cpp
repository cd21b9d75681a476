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
    return kind == 0 ? key::SarrShownHint : key::ZSarrShownHint;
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
    return settings_[key::foodcount];
}

int Ledger::hintPoints() const {
    return settings_[key::TotalHintCount];
}

bool Ledger::isFed(int level) const {
    return prices::entryFood(level) == 0 || settings_.contains(key::arrWaitingfood, level);
}

bool Ledger::buyEntry(int level) {
    return buyOnce(settings_, key::arrWaitingfood, level, key::foodcount, prices::entryFood(level));
}

bool Ledger::isHintPaid(int level, int id, int kind) const {
    return settings_.contains(hintList(kind), paidItem(level, id));
}

bool Ledger::buyHint(int level, int id, int kind) {
    return buyOnce(settings_, hintList(kind), paidItem(level, id), key::totalCoins, prices::hint);
}

void Ledger::recordVisit(int level, int spot) {
    settings_.edit(key::SarrShownHint).append(paidItem(level, spot));
}

void Ledger::recordHintUse(int level) {
    if (!settings_.contains(key::Arr_achieveFin, lastLevelOfHintRecord))
        settings_.insert(key::Arr_hintUse, level);
    settings_.MainStorage();
}

bool Ledger::isSkipPaid(int level, int puzzle) const {
    return settings_.contains(key::SSKarrShownHint, paidItem(level, puzzle));
}

bool Ledger::buyPuzzleSkip(int level, int puzzle) {
    return buyOnce(settings_, key::SSKarrShownHint, paidItem(level, puzzle), key::totalCoins,
                   prices::puzzleSkip(level));
}

void Ledger::recordSkipReplay(int level, int puzzle) {
    settings_.add(key::SkipUseCount, 1);
    settings_.insert(key::SSKarrShownHint, paidItem(level, puzzle));
    settings_.MainStorage();
}

bool Ledger::isLevelSkipped() const {
    return settings_[key::lskipvar];
}

bool Ledger::buyLevelSkip() {
    if (!take(settings_, key::totalCoins, prices::levelSkip))
        return false;
    settings_.set(key::lskipvar, true);
    settings_.MainStorage();
    return true;
}

int Ledger::walkthroughPrice(int level) const {
    return settings_.contains(key::arrWalkthroughEnabled, level) ? 0 : prices::walkthroughHintPoints(level);
}

bool Ledger::buyWalkthrough(int level) {
    return buyOnce(settings_, key::arrWalkthroughEnabled, level, key::TotalHintCount,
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
    settings_.add(key::foodcount, food);
    settings_.MainStorage();
}

int Ledger::earnMissionFood(int level) {
    const int food = prices::missionFood(level);
    if (food == 0 || settings_.contains(key::Arr_achieveFin, level))
        return 0;
    settings_.insert(key::Arr_achieveFin, level);
    earnFood(food);
    return food;
}

bool Ledger::spendEnergy(int level) {
    if (settings_.at(key::levelarr, level) == level)
        return false;
    settings_.set(key::levelarr, level, level);
    settings_.add(key::EnergyObjCount, -prices::energy(level));
    settings_.add(key::Energy_Count, -prices::energy(level));
    settings_.MainStorage();
    return true;
}

} // namespace qm

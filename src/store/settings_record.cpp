#include "store/settings_record.hpp"

#include "store/limits.hpp"

#include <algorithm>
#include <charconv>

namespace qm {

namespace {

constexpr int highestLevel = 101;

bool isBlock(std::string_view name) {
    return std::ranges::any_of(key::blocks, [name](const Setting& block) { return block.name == name; });
}

/// Whether the game itself writes the key: one of the table's, or the map of a completed level.
bool isOwn(std::string_view name) {
    const auto named = [name](const Setting& setting) { return setting.name == name; };
    if (std::ranges::any_of(key::all, named))
        return true;
    int level = 0;
    const std::string_view number = name.substr(std::min(name.size(), levelKey(0).size() - 1));
    std::from_chars(number.data(), number.data() + number.size(), level);
    return level >= 1 && level <= highestLevel && levelKey(level) == name;
}

} // namespace

void SettingsRecord::requireRoom(const Record& record) {
    std::size_t beside = 0;
    std::size_t own = 0;
    for (const auto& [name, member] : record.members()) {
        if (isBlock(name)) {
            weightOf(member, limits::levelBlock);
            continue;
        }
        const std::size_t weight = name.size() + weightOf(member, limits::settings);
        beside += weight;
        own += isOwn(name) ? weight : 0;
    }
    if (beside - std::min(own, limits::playRoom) > limits::settingsBesideBlocks)
        throw EncodingError("the value is too large to leave room for the level blocks");
}

std::string levelKey(int level) {
    return "Game" + std::to_string(level);
}

SettingsRecord::SettingsRecord(Files& storage, System& system)
    : file_(storage, system, std::string(fileName), limits::settings, requireRoom) {
    record_.set(key::levelTally.name, Record());
}

std::int64_t SettingsRecord::operator[](const key::Instant& instant) const {
    return static_cast<std::int64_t>(values_[instant.name].asNumber(static_cast<double>(instant.initial)));
}

int SettingsRecord::at(const PerLevelSetting& table, int level) const {
    return values_[table.name].asList()[static_cast<std::size_t>(level)].asInt();
}

void SettingsRecord::set(const PerLevelSetting& table, int level, int number) {
    if (level < 1 || level > highestLevel)
        return;
    const List list = put(table, values_[table.name].asList()).asList();
    if (list.empty())
        list.append("");
    while (list.size() <= highestLevel)
        list.append(0);
    list.set(static_cast<std::size_t>(level), number);
}

Record SettingsRecord::operator[](const RecordSetting& map) const {
    // A map that is not restored has no value but the record's.
    return (map.accepts ? values_ : record_)[map.name].asRecord();
}

Record SettingsRecord::edit(const RecordSetting& map) {
    return put(map, (*this)[map]).asRecord();
}

void SettingsRecord::markCompleted(int level) {
    edit(key::completed).set(levelKey(level), true);
    record_.set(levelKey(level), Record());
}

void SettingsRecord::read() {
    const std::optional<Record> saved = file_.read();
    if (!saved)
        return file_.empty();
    record_ = *saved;
    if (isValid(record_))
        retriveDatas1();
    else
        file_.empty();
}

void SettingsRecord::MainStorage() {
    for (const key::Integer& balance : {key::food, key::totalCoins})
        set(balance, (*this)[balance]);
    file_.write(record_);
}

void SettingsRecord::replace(Record record) {
    record_ = std::move(record);
    retriveDatas1();
    MainStorage();
}

const Value& SettingsRecord::put(const Setting& setting, Value value) {
    record_.set(setting.name, value);
    values_.set(setting.name, std::move(value));
    return values_[setting.name];
}

void SettingsRecord::retriveDatas1() {
    for (const Setting& setting : key::restored)
        if (const Value& saved = record_[setting.name]; setting.accepts(saved))
            values_.set(setting.name, saved);
}

} // namespace qm

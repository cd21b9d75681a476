#include "store/settings_record.hpp"

namespace qm {

namespace {

constexpr int highestLevel = 101;

} // namespace

std::string levelKey(int level) {
    return "Game" + std::to_string(level);
}

SettingsRecord::SettingsRecord(Files& storage, System& system)
    : file_(storage, system, std::string(fileName)) {
    record_.set(key::data.name, Record());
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
    for (const key::Integer& balance : {key::foodcount, key::totalCoins})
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

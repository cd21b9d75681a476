#pragma once

#include "store/keys.hpp"
#include "store/record_file.hpp"

#include <type_traits>

namespace qm {

/// "Game7" for level 7: what a level goes by in the completion map and in its block.
std::string levelKey(int level);

/// Every persistent setting and counter, and the one place where the game keeps their current values.
///
///     if (settings[key::totalCoins] >= price && !settings.contains(key::fedLevels, level)) {
///         settings.add(key::totalCoins, -price);
///         settings.insert(key::fedLevels, level);
///         settings.MainStorage();
///     }
///
/// A change goes into the record at once and reaches the file at the next `MainStorage`. A cloud restore
/// may change any setting, so read them when they are needed and keep no copies.
class SettingsRecord {
public:
    static constexpr std::string_view fileName = "QuillMoor.conf";

    /// Starts with the defaults, and touches no file.
    SettingsRecord(Files& storage, System& system);

    bool operator[](const key::Flag& flag) const { return values_[flag.name].asBool(flag.initial); }
    int operator[](const key::Integer& integer) const { return values_[integer.name].asInt(integer.initial); }
    std::int64_t operator[](const key::Instant& instant) const;
    std::string operator[](const key::Text& text) const { return values_[text.name].asText(text.initial); }
    template <class T>
    void set(const ScalarSetting<T>& setting, std::type_identity_t<T> value) {
        put(setting, value);
    }
    void add(const key::Integer& integer, int amount) { set(integer, (*this)[integer] + amount); }
    /// Changes a setting for this run only: the record keeps what it holds.
    void setUnsaved(const Setting& setting, Value value) { values_.set(setting.name, std::move(value)); }

    template <class T>
    bool contains(const SetSetting<T>& set, std::type_identity_t<T> element) const {
        return values_[set.name].asList().contains(element);
    }
    /// Appends the element unless it is there already.
    template <class T>
    void insert(const SetSetting<T>& set, std::type_identity_t<T> element) {
        if (const List list = edit(set); !list.contains(element))
            list.append(element);
    }
    /// The live list, which is part of the record from now on.
    template <class T>
    List edit(const SetSetting<T>& set) {
        return put(set, values_[set.name].asList()).asList();
    }

    int at(const PerLevelSetting& table, int level) const;
    void set(const PerLevelSetting& table, int level, int number);

    Record operator[](const RecordSetting& map) const;
    /// The live map, which is part of the record from now on.
    Record edit(const RecordSetting& map);

    bool isCompleted(int level) const { return (*this)[key::completed].has(levelKey(level)); }
    /// Enters the level in the completion map, and gives it its empty map in the record.
    void markCompleted(int level);

    /// What the file and the cloud snapshot hold, keys that this version does not know included.
    const Record& record() const { return record_; }
    /// Whether a record's values may be taken: it was saved by a game that had reached its title.
    static bool isValid(const Record& record) { return record.has(key::validityMark.name); }
    /// Throws `EncodingError` for a record within `limits::settings` that the file could not take again once
    /// play had added to it: each block copy must fit where its file does, and the rest must leave room
    /// for the copies not there yet and for what play adds to the game's own keys.
    static void requireRoom(const Record& record);

    /// Reads the file at start-up. One without a valid record is emptied.
    void read();
    /// Writes the whole record. If that fails, the file keeps its old content.
    void MainStorage();
    /// Takes a valid record in place of this one, and saves it. Settings that it lacks keep their values
    /// for this run.
    void replace(Record record);

private:
    const Value& put(const Setting& setting, Value value);
    /// Takes from the record each value that is restored and fit for its setting.
    void retriveDatas1();

    RecordFile file_;
    Record record_;
    /// The settings in force, by name. Each is also in `record_`, and lists and maps are shared with it,
    /// except where the record holds a value that was not taken or lacks one that outlived a `replace`.
    Record values_;
};

} // namespace qm

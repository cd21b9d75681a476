#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace qm {

class Value;

/// A handle to a sequence of values. Copies share it, so `const` protects only the handle.
class List {
public:
    List();
    static List of(std::initializer_list<Value> values);

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    /// Null beyond the end.
    const Value& operator[](std::size_t index) const;
    bool contains(const Value& value) const;
    const Value* begin() const;
    const Value* end() const;

    void append(Value value) const;
    /// Fills any gap before `index` with nulls.
    void set(std::size_t index, Value value) const;
    /// Takes out every element equal to `value`.
    void erase(const Value& value) const;
    void clear() const;

    /// Compares contents.
    bool operator==(const List& other) const;

private:
    std::shared_ptr<std::vector<Value>> values_;
};

/// A handle to a map from texts to values. Copies share it, so `const` protects only the handle.
class Record {
public:
    using Members = std::map<std::string, Value, std::less<>>;

    Record();
    static Record of(std::initializer_list<std::pair<std::string_view, Value>> members);

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    /// Null for a key that is absent.
    const Value& operator[](std::string_view key) const;
    /// Whether the key holds something other than null.
    bool has(std::string_view key) const;
    const Members& members() const;

    void set(std::string_view key, Value value) const;
    void erase(std::string_view key) const;
    void clear() const;

    /// Compares contents.
    bool operator==(const Record& other) const;

private:
    std::shared_ptr<Members> members_;
};

/// A value of a kind that the game has no use for (a date, say), kept so that it can be written back.
struct Foreign {
    std::uint8_t kind = 0;
    std::string encoded;

    bool operator==(const Foreign&) const = default;
};

/// What saved data is made of: null, a boolean, a number, a text, a `List` or a `Record`.
///
/// Saved data comes from outside, so no reading of it fails: each `as...` answers its fallback, or a new
/// empty list or record, for a value of another kind.
class Value {
public:
    using Content = std::variant<std::monostate, bool, double, std::string, List, Record, Foreign>;

    Value() = default;
    Value(std::same_as<bool> auto flag) : content_(flag) {}
    Value(int number) : content_(static_cast<double>(number)) {}
    Value(std::int64_t number) : content_(static_cast<double>(number)) {}
    Value(double number) : content_(number) {}
    Value(const char* text) : content_(std::string(text)) {}
    Value(std::string_view text) : content_(std::string(text)) {}
    Value(std::string text) : content_(std::move(text)) {}
    Value(List list) : content_(std::move(list)) {}
    Value(Record record) : content_(std::move(record)) {}
    Value(Foreign foreign) : content_(std::move(foreign)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(content_); }
    bool isBool() const { return std::holds_alternative<bool>(content_); }
    bool isNumber() const { return std::holds_alternative<double>(content_); }
    bool isText() const { return std::holds_alternative<std::string>(content_); }
    bool isList() const { return std::holds_alternative<List>(content_); }
    bool isRecord() const { return std::holds_alternative<Record>(content_); }

    bool asBool(bool fallback = false) const;
    double asNumber(double fallback = 0) const;
    /// Drops any fraction. A number that no `int` can hold gives the fallback.
    int asInt(int fallback = 0) const;
    std::string asText(std::string_view fallback = {}) const;
    List asList() const;
    Record asRecord() const;

    const Content& content() const { return content_; }
    bool operator==(const Value& other) const;

private:
    Content content_;
};

} // namespace qm

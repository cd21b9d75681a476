#include "platform/record/value.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qm {

namespace {

const Value null;

template <class T>
T heldOr(const Value::Content& content, T fallback) {
    const T* held = std::get_if<T>(&content);
    return held ? *held : std::move(fallback);
}

} // namespace

List::List() : values_(std::make_shared<std::vector<Value>>()) {}

List List::of(std::initializer_list<Value> values) {
    List list;
    list.values_->assign(values);
    return list;
}

std::size_t List::size() const {
    return values_->size();
}

const Value& List::operator[](std::size_t index) const {
    return index < size() ? (*values_)[index] : null;
}

bool List::contains(const Value& value) const {
    return std::find(begin(), end(), value) != end();
}

const Value* List::begin() const {
    return values_->data();
}

const Value* List::end() const {
    return values_->data() + size();
}

void List::append(Value value) const {
    values_->push_back(std::move(value));
}

void List::set(std::size_t index, Value value) const {
    values_->resize(std::max(size(), index + 1));
    (*values_)[index] = std::move(value);
}

void List::erase(const Value& value) const {
    std::erase(*values_, Value(value)); // a copy, since `value` may be one of the elements
}

void List::clear() const {
    values_->clear();
}

bool List::operator==(const List& other) const {
    return values_ == other.values_ || *values_ == *other.values_;
}

Record::Record() : members_(std::make_shared<Members>()) {}

Record Record::of(std::initializer_list<std::pair<std::string_view, Value>> members) {
    Record record;
    for (const auto& [key, value] : members)
        record.set(key, value);
    return record;
}

std::size_t Record::size() const {
    return members_->size();
}

const Value& Record::operator[](std::string_view key) const {
    const auto found = members_->find(key);
    return found == members_->end() ? null : found->second;
}

bool Record::has(std::string_view key) const {
    return !(*this)[key].isNull();
}

const Record::Members& Record::members() const {
    return *members_;
}

void Record::set(std::string_view key, Value value) const {
    members_->insert_or_assign(std::string(key), std::move(value));
}

void Record::erase(std::string_view key) const {
    members_->erase(std::string(key));
}

void Record::clear() const {
    members_->clear();
}

bool Record::operator==(const Record& other) const {
    return members_ == other.members_ || *members_ == *other.members_;
}

bool Value::asBool(bool fallback) const {
    return heldOr(content_, fallback);
}

double Value::asNumber(double fallback) const {
    return heldOr(content_, fallback);
}

int Value::asInt(int fallback) const {
    const double whole = std::trunc(asNumber(fallback));
    const bool fits = whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(whole) : fallback;
}

std::string Value::asText(std::string_view fallback) const {
    return heldOr(content_, std::string(fallback));
}

List Value::asList() const {
    return isList() ? std::get<List>(content_) : List();
}

Record Value::asRecord() const {
    return isRecord() ? std::get<Record>(content_) : Record();
}

bool Value::operator==(const Value& other) const {
    return content_ == other.content_;
}

} // namespace qm

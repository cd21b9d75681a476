#include "platform/record/budget.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

namespace qm {

namespace {

using Json = nlohmann::json;

class ToJson {
public:
    explicit ToJson(Limits limits) : budget_(limits) {}

    Json convert(const Value& value) {
        budget_.spend(1);
        return std::visit([this](const auto& held) { return this->of(held); }, value.content());
    }

private:
    static Json of(std::monostate) { return nullptr; }
    static Json of(const Foreign&) { return nullptr; }
    static Json of(bool flag) { return flag; }

    static Json of(double number) {
        constexpr double exactIntegers = 0x1p53;
        if (number == std::trunc(number) && std::abs(number) <= exactIntegers)
            return static_cast<std::int64_t>(number);
        return number;
    }

    Json of(const std::string& text) {
        budget_.spend(text.size());
        return text;
    }

    Json of(const List& list) {
        budget_.requireDepth(++depth_);
        Json array = Json::array();
        for (const Value& element : list)
            array.push_back(convert(element));
        --depth_;
        return array;
    }

    Json of(const Record& record) {
        budget_.requireDepth(++depth_);
        Json object = Json::object();
        for (const auto& [key, member] : record.members()) {
            budget_.spend(key.size());
            object[key] = convert(member);
        }
        --depth_;
        return object;
    }

    Budget budget_;
    int depth_ = 0;
};

/// Builds a value from the parser's events, so that a document is given up as soon as it passes a limit.
class FromJson final : public nlohmann::json_sax<Json> {
public:
    explicit FromJson(Limits limits) : budget_(limits) {}

    Value result;

    bool null() override { return add({}); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(number_integer_t number) override { return add(static_cast<double>(number)); }
    bool number_unsigned(number_unsigned_t number) override { return add(static_cast<double>(number)); }
    bool number_float(number_float_t number, const string_t&) override { return add(number); }
    bool binary(binary_t&) override { return add({}); }
    bool start_object(std::size_t) override { return open(Record()); }
    bool start_array(std::size_t) override { return open(List()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool string(string_t& text) override {
        budget_.spend(text.size());
        return add(std::move(text));
    }

    bool key(string_t& text) override {
        budget_.spend(text.size());
        key_ = std::move(text);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
        throw EncodingError("malformed JSON at byte " + std::to_string(position));
    }

private:
    bool add(Value value) {
        budget_.spend(1);
        if (open_.empty())
            result = std::move(value);
        else if (open_.back().isList())
            open_.back().asList().append(std::move(value));
        else
            open_.back().asRecord().set(key_, std::move(value));
        return true;
    }

    bool open(const Value& container) {
        add(container);
        open_.push_back(container);
        budget_.requireDepth(static_cast<int>(open_.size()));
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    std::vector<Value> open_;
    std::string key_;
    Budget budget_;
};

} // namespace

std::string encodeJson(const Value& value, Limits limits) {
    constexpr int oneLine = -1;
    // A text from a saved file need not be valid UTF-8.
    return ToJson(limits).convert(value).dump(oneLine, ' ', false, Json::error_handler_t::replace);
}

Value decodeJson(std::string_view text, Limits limits) {
    FromJson builder(limits);
    Json::sax_parse(text, &builder);
    return builder.result;
}

} // namespace qm

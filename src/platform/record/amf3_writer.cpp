#include "platform/record/amf3_format.hpp"
#include "platform/record/budget.hpp"

#include <bit>
#include <cmath>
#include <unordered_map>

namespace qm {

namespace {

using namespace amf3;

/// Repeated texts are written as references; lists and records are always written out.
class Writer {
public:
    explicit Writer(Limits limits) : budget_(limits) {}

    void value(const Value& value) {
        budget_.spend(1);
        std::visit([this](const auto& held) { write(held); }, value.content());
    }

    std::string finish() { return std::move(bytes_); }

private:
    void write(std::monostate) { marker(Marker::null); }
    void write(bool flag) { marker(flag ? Marker::yes : Marker::no); }

    void write(double number) {
        if (number == std::trunc(number) && number >= leastInteger && number <= greatestInteger) {
            marker(Marker::integer);
            u29(static_cast<std::uint32_t>(static_cast<int>(number)) % integerRange);
            return;
        }
        marker(Marker::number);
        for (int shift = 56; shift >= 0; shift -= 8)
            byte(std::bit_cast<std::uint64_t>(number) >> shift);
    }

    void write(const std::string& content) {
        marker(Marker::text);
        text(content);
    }

    void write(const List& list) {
        budget_.requireDepth(++depth_);
        marker(Marker::array);
        u29(list.size() << 1 | inlineBit);
        text(""); // no named members
        for (const Value& element : list)
            value(element);
        --depth_;
    }

    void write(const Record& record) {
        budget_.requireDepth(++depth_);
        marker(Marker::object);
        u29(dynamicBit | inlineTraitsBit | inlineBit);
        text(""); // no class name
        for (const auto& [key, member] : record.members()) {
            if (key.empty())
                continue; // it would be read as the end of the members
            text(key);
            value(member);
        }
        text("");
        --depth_;
    }

    void write(const Foreign& foreign) {
        budget_.spend(foreign.encoded.size());
        byte(foreign.kind);
        bytes_ += foreign.encoded;
    }

    void text(std::string_view content) {
        budget_.spend(content.size());
        if (!content.empty()) {
            const auto [entry, isNew] = texts_.try_emplace(content, texts_.size());
            if (!isNew)
                return u29(entry->second << 1);
        }
        u29(content.size() << 1 | inlineBit);
        bytes_ += content;
    }

    void u29(std::size_t number) {
        const bool fourBytes = number >> 21;
        const int lastBits = fourBytes ? 8 : 7;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7)
            if (fourBytes || number >> shift)
                byte(number >> shift | moreBit);
        byte(number & ((1U << lastBits) - 1));
    }

    void marker(Marker kind) { byte(static_cast<std::uint8_t>(kind)); }
    void byte(std::uint64_t lowBits) { bytes_ += static_cast<char>(lowBits); }

    std::string bytes_;
    std::unordered_map<std::string_view, std::size_t> texts_;
    Budget budget_;
    int depth_ = 0;
};

} // namespace

std::string encodeAmf3(const Value& value, Limits limits) {
    Writer writer(limits);
    writer.value(value);
    return writer.finish();
}

} // namespace qm

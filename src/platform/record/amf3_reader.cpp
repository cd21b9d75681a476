#include "platform/record/amf3_format.hpp"
#include "platform/record/budget.hpp"

#include <algorithm>
#include <bit>
#include <deque>

namespace qm {

namespace {

using namespace amf3;

/// The bytes that are still to be read.
class Input {
public:
    explicit Input(std::string_view bytes) : rest_(bytes) {}

    std::string_view rest() const { return rest_; }

    std::string_view take(std::size_t count) {
        if (count > rest_.size())
            throw EncodingError("the data is cut short");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::uint8_t byte() { return static_cast<std::uint8_t>(take(1).front()); }

    std::uint32_t u29() {
        std::uint32_t number = 0;
        for (int count = 0; count < 3; ++count) {
            const std::uint8_t next = byte();
            number = number << 7 | next % moreBit;
            if (next < moreBit)
                return number;
        }
        return number << 8 | byte();
    }

    int integer() {
        const int number = static_cast<int>(u29());
        return number > greatestInteger ? number - integerRange : number;
    }

    double number() {
        std::uint64_t bits = 0;
        for (const char next : take(sizeof bits))
            bits = bits << 8 | static_cast<std::uint8_t>(next);
        return std::bit_cast<double>(bits);
    }

private:
    std::string_view rest_;
};

template <class Table>
const auto& lookUp(const Table& table, std::size_t index) {
    if (index >= table.size())
        throw EncodingError("a reference points at nothing");
    return table[index];
}

/// How many bytes follow the header of a value that is kept without being understood.
std::size_t foreignSize(Marker marker, std::size_t length) {
    switch (marker) {
    case Marker::date: return sizeof(double);
    case Marker::intVector:
    case Marker::uintVector: return 1 + length * sizeof(std::int32_t);
    case Marker::numberVector: return 1 + length * sizeof(double);
    default: return length;
    }
}

class Reader {
public:
    Reader(std::string_view bytes, Limits limits) : input_(bytes), budget_(limits) {}

    Value whole() {
        Value result = value();
        if (!input_.rest().empty())
            throw EncodingError("something follows the value");
        return result;
    }

private:
    /// An entry of the table of objects, with what a reference to it costs.
    struct Known {
        Value value; ///< null while it is being read
        std::size_t weight = 0;
        int height = 0;
    };

    struct Traits {
        std::vector<std::string_view> sealed;
        bool dynamic = false;
    };

    Value value() {
        budget_.spend(1);
        switch (const auto marker = static_cast<Marker>(input_.byte())) {
        case Marker::undefined:
        case Marker::null: return {};
        case Marker::no: return false;
        case Marker::yes: return true;
        case Marker::integer: return input_.integer();
        case Marker::number: return input_.number();
        case Marker::text: return text();
        default: return marker <= Marker::objectVector ? compound(marker) : throw unreadable();
        }
    }

    static EncodingError unreadable() { return EncodingError("a value is of an unknown kind"); }

    std::string_view text() {
        const std::uint32_t header = input_.u29();
        const bool isInline = header & inlineBit;
        const std::string_view content = isInline ? input_.take(header >> 1) : lookUp(texts_, header >> 1);
        if (isInline && !content.empty())
            texts_.push_back(content);
        budget_.spend(content.size());
        return content;
    }

    /// Anything that has a place in the table of objects.
    Value compound(Marker marker) {
        const std::string_view start = input_.rest();
        const std::uint32_t header = input_.u29();
        if (!(header & inlineBit))
            return reference(header >> 1);

        Known& known = objects_.emplace_back();
        const std::size_t spentBefore = budget_.spent();
        const int deepestBefore = std::exchange(deepest_, ++depth_);
        budget_.requireDepth(depth_);
        known.value = body(marker, header, start);
        known.weight = budget_.spent() - spentBefore;
        known.height = deepest_ - --depth_;
        deepest_ = std::max(deepest_, deepestBefore);
        return known.value;
    }

    Value reference(std::size_t index) {
        const Known& known = lookUp(objects_, index);
        if (known.value.isNull())
            throw EncodingError("a value contains itself");
        deepest_ = std::max(deepest_, depth_ + known.height);
        budget_.requireDepth(deepest_);
        budget_.spend(known.weight);
        return known.value;
    }

    /// `start` is the input from the header on.
    Value body(Marker marker, std::uint32_t header, std::string_view start) {
        const std::size_t length = header >> 1;
        switch (marker) {
        case Marker::object: return object(traits(header));
        case Marker::array: return array(length);
        case Marker::objectVector:
            input_.byte(); // whether its length is fixed
            text();        // the class of its elements
            return elements(length);
        default:
            input_.take(foreignSize(marker, length));
            start.remove_suffix(input_.rest().size());
            budget_.spend(start.size());
            return Foreign{static_cast<std::uint8_t>(marker), std::string(start)};
        }
    }

    const Traits& traits(std::uint32_t header) {
        if (!(header & inlineTraitsBit))
            return lookUp(traits_, header >> 2);
        if (header & externalBit)
            throw unreadable();
        Traits& made = traits_.emplace_back();
        made.dynamic = header & dynamicBit;
        text(); // the class name
        for (std::uint32_t count = header >> 4; count > 0; --count) {
            budget_.spend(1);
            made.sealed.push_back(text());
        }
        return made;
    }

    Record object(const Traits& shape) {
        Record record;
        for (const std::string_view key : shape.sealed) {
            budget_.spend(key.size());
            record.set(key, value());
        }
        if (shape.dynamic)
            readNamedMembers(record);
        return record;
    }

    Value array(std::size_t length) {
        const Record named;
        readNamedMembers(named);
        if (named.empty())
            return elements(length);
        for (std::size_t index = 0; index < length; ++index) {
            const std::string key = std::to_string(index);
            budget_.spend(key.size());
            named.set(key, value());
        }
        return named;
    }

    List elements(std::size_t length) {
        List list;
        while (list.size() < length)
            list.append(value());
        return list;
    }

    void readNamedMembers(const Record& record) {
        for (std::string_view key = text(); !key.empty(); key = text())
            record.set(key, value());
    }

    Input input_;
    // Entries stay where they are while nested values add more.
    std::deque<Known> objects_;
    std::deque<Traits> traits_;
    std::vector<std::string_view> texts_;
    Budget budget_;
    int depth_ = 0;
    int deepest_ = 0; ///< the greatest depth reached within the compound being read
};

} // namespace

Value decodeAmf3(std::string_view bytes, Limits limits) {
    return Reader(bytes, limits).whole();
}

} // namespace qm

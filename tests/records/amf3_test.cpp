#include "platform/record/encoding.hpp"

#include <gtest/gtest.h>
#include <sstream>

namespace qm {
namespace {

/// Bytes from hexadecimal pairs; a word that starts with a quote stands for its own letters.
std::string bytes(const std::string& notation) {
    std::string result;
    std::istringstream words(notation);
    for (std::string word; words >> word;)
        result += word[0] == '\'' ? word.substr(1)
                                  : std::string(1, static_cast<char>(std::stoi(word, nullptr, 16)));
    return result;
}

std::string repeated(const std::string& text, int times) {
    std::string result;
    while (times-- > 0)
        result += text;
    return result;
}

struct Fixture {
    const char* notation;
    Value value;
};

TEST(Amf3, WritesAndReadsTheStandardBytes) {
    const Fixture fixtures[] = {
        {"01", {}},
        {"02", false},
        {"03", true},
        {"04 7f", 127},
        {"04 81 00", 128},
        {"04 ff 7f", 16383},
        {"04 81 80 00", 16384},
        {"04 ff ff 7f", 2097151},
        {"04 80 c0 80 00", 2097152},
        {"04 bf ff ff ff", 268435455},
        {"04 ff ff ff ff", -1},
        {"04 c0 80 80 00", -268435456},
        {"05 41 b0 00 00 00 00 00 00", 268435456},
        {"05 c1 b0 00 00 01 00 00 00", -268435457},
        {"05 3f f8 00 00 00 00 00 00", 1.5},
        {"06 05 c3 a9", "é"},
        {"09 09 01  06 01  06 03 'a  06 01  06 00", List::of({"", "a", "", "a"})},
        {"0a 0b 01  03 'a 0a 0b 01 01  03 'b 06 00  01", Record::of({{"a", Record()}, {"b", "a"}})},
    };
    for (const auto& [notation, value] : fixtures) {
        EXPECT_EQ(encodeAmf3(value), bytes(notation)) << notation;
        EXPECT_EQ(decodeAmf3(bytes(notation)), value) << notation;
    }
}

TEST(Amf3, ReadsWhatOnlyOtherWritersProduce) {
    const auto point = [](int x) { return Record::of({{"x", x}}); };
    const Fixture fixtures[] = {
        {"00", {}},
        // A reference to the traits of an anonymous object, and to those of a class with a sealed member.
        {"09 05 01  0a 0b 01 03 'x 04 01 01  0a 01 00 04 02 01", List::of({point(1), point(2)})},
        {"09 05 01  0a 13 03 'P 03 'x 04 01  0a 01 04 02", List::of({point(1), point(2)})},
        // An array with a named member, and a vector of objects.
        {"09 03 03 'x 04 01 01 03", Record::of({{"x", 1}, {"0", true}})},
        {"10 03 00 03 '* 03", List::of({true})},
    };
    for (const auto& [notation, value] : fixtures)
        EXPECT_EQ(decodeAmf3(bytes(notation)), value) << notation;
}

TEST(Amf3, AnObjectReferenceSharesItsTargetAndCountsForeignValues) {
    const List list = decodeAmf3(bytes("09 07 01  0c 03 ff  09 01 01  09 04")).asList();
    list[1].asList().append(7);
    EXPECT_EQ(list[2], Value(List::of({7})));
}

TEST(Amf3, WritesBackDatesAndBytesAsTheyCame) {
    const std::string saved =
        bytes("09 07 01  08 01 42 70 00 00 00 00 00 00  0c 05 00 ff  0d 03 00 00 00 00 07");
    EXPECT_EQ(encodeAmf3(decodeAmf3(saved)), saved);
}

TEST(Amf3, RefusesEveryTruncation) {
    const std::string whole =
        encodeAmf3(Record::of({{"list", List::of({300, 0.5, "list"})}, {"map", Record()}}));
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_THROW(decodeAmf3(whole.substr(0, size)), EncodingError) << size;
}

TEST(Amf3, RefusesHostileInput) {
    // Each of 40 arrays holds the one before it twice.
    std::string doubling = bytes("09 51 01  09 01 01");
    for (char previous = 1; previous < 40; ++previous)
        doubling += bytes("09 05 01") + repeated({'\x09', static_cast<char>(previous * 2)}, 2);
    const std::string fortyDeep = repeated(bytes("09 03 01"), 40);

    const std::pair<const char*, std::string> inputs[] = {
        {"trailing bytes", bytes("01 01")},
        {"unknown marker", bytes("7f")},
        {"dangling text", bytes("06 00")},
        {"dangling object", bytes("0a 00")},
        {"dangling traits", bytes("0a 01")},
        {"externalised object", bytes("0a 07 03 'E")},
        {"cycle", bytes("09 03 01 09 00")},
        {"huge count", bytes("09 ff ff ff ff 01")},
        {"deep", repeated(bytes("09 03 01"), 100000) + bytes("01")},
        {"deep through a reference",
         bytes("09 05 01") + fortyDeep + bytes("01") + fortyDeep + bytes("09 02")},
        {"swelling", doubling},
    };
    for (const auto& [name, input] : inputs)
        EXPECT_THROW(decodeAmf3(input), EncodingError) << name;
}

TEST(Encodings, RefuseToWriteACycle) {
    const Record record;
    record.set("self", record);
    EXPECT_THROW(encodeAmf3(record), EncodingError);
    EXPECT_THROW(encodeJson(record), EncodingError);
    record.clear();
}

} // namespace
} // namespace qm

#include "platform/record/encoding.hpp"
#include "platform/xml/xml.hpp"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(Json, WritesAndReadsTheStandardText) {
    const std::string text = R"({"at":1798000000000,"list":[1,-0.5,true,null,{"a":[]}],"text":"é\"\n"})";
    const Value value = Record::of({{"at", std::int64_t{1798000000000}},
                                    {"list", List::of({1, -0.5, true, {}, Record::of({{"a", List()}})})},
                                    {"text", "é\"\n"}});
    EXPECT_EQ(encodeJson(value), text);
    EXPECT_EQ(decodeJson(text), value);
}

TEST(Json, WritesWhatADamagedSaveMayHold) {
    EXPECT_EQ(encodeJson(List::of({"\xff", std::numeric_limits<double>::infinity(), Foreign{}})),
              "[\"\uFFFD\",null,null]");
}

TEST(Json, RefusesMalformedDeepAndHugeTexts) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string huge = '"' + std::string(maxValueWeight, 'a') + '"';
    for (const std::string& text :
         std::vector<std::string>{"", "{\"a\":", "{} {}", "<html>", "1e999", deep, huge})
        EXPECT_THROW(decodeJson(text), EncodingError) << text.substr(0, 20);
}

TEST(Encodings, WriteWhatTheyWeighAndNoLongerJsonThanItsBound) {
    const double longest = -2.2250738585072014e-308;
    const Value values[] = {
        Record::of({{"", longest}}),
        List::of({longest, longest, std::numeric_limits<double>::max()}),
        Record::of(
            {{"\x01\x02", "\x03\xff\""}, {"", List()}, {"list", List::of({Record(), {}, true, false})}}),
        List::of(
            {Foreign{.kind = 8, .encoded = "\x01" + std::string(8, '\0')}, Record::of({{"", Foreign{}}})}),
    };
    for (const Value& value : values) {
        const std::size_t weight = weightOf(value);
        const Limits exact{.weight = weight};
        EXPECT_LE(encodeJson(value, exact).size(), longestJson(weight)) << encodeJson(value);
        EXPECT_NO_THROW(encodeAmf3(value, exact)) << encodeJson(value);
        EXPECT_THROW(weightOf(value, {.weight = weight - 1}), EncodingError) << encodeJson(value);
        EXPECT_EQ(weightOf(decodeAmf3(encodeAmf3(value))), weightOf(decodeAmf3(encodeAmf3(value), exact)));
    }
}

TEST(Xml, GivesElementsTextsAndAttributes) {
    const auto root = parseXml("<list><app id='a &amp; b'> <version> 1.2 </version></app><app/></list>");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->children.size(), 2U);
    EXPECT_EQ((*root)["app"].attribute("id"), "a & b");
    EXPECT_EQ((*root)["app"]["version"].text, "1.2");
    EXPECT_FALSE((*root)["missing"]["version"]);
}

TEST(Xml, RefusesMalformedAndDeepDocuments) {
    std::string deep;
    for (const char* tag : {"<a>", "</a>"})
        for (int depth = 0; depth < 100000; ++depth)
            deep += tag;
    for (const std::string& document : std::vector<std::string>{"", "words", "<a><b></a>", deep})
        EXPECT_FALSE(parseXml(document)) << document.substr(0, 20);
}

} // namespace
} // namespace qm

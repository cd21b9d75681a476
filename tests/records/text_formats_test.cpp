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

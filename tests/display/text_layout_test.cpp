// How lines of words are broken and slanted, language by language.

#include "platform/text/text_layout.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qm {
namespace {

using testing::ElementsAreArray;

TextStyle field(double width, bool italic = false) {
    TextStyle style;
    style.box = {0, 0, width, 400};
    style.size = 30;
    style.italic = italic;
    return style;
}

std::vector<std::string> lines(const std::string& words, std::string_view code, double width) {
    return TextLayout(words, field(width), *findLanguage(code)).lineWords();
}

TEST(TextLayout, JapaneseLinesEndBetweenPhrases) {
    // Eight characters a line, at most: a break by characters alone would part 明かり, and leave す。 alone.
    EXPECT_THAT(lines("灯台守は消え、嵐が迫る。明かりを守れ！", "ja", 250),
                ElementsAreArray({"灯台守は消え、", "嵐が迫る。", "明かりを守れ！"}));
    EXPECT_THAT(lines("一度支払えば、ずっと使えます。", "ja", 250),
                ElementsAreArray({"一度支払えば、", "ずっと使えます。"}));
}

TEST(TextLayout, KoreanLinesEndBetweenWords) {
    for (const std::string& line :
         lines("그림이 같은 원반 두 개를 누르세요. 여섯 쌍을 모두 찾으세요.", "ko", 200)) {
        const std::string words = line.ends_with(' ') ? line.substr(0, line.size() - 1) : line;
        EXPECT_THAT(std::string(" 그림이 같은 원반 두 개를 누르세요. 여섯 쌍을 모두 찾으세요. "),
                    testing::HasSubstr(" " + words + " "));
    }
}

TEST(TextLayout, ChineseLinesMayEndAfterAnyCharacterButNotBeforePunctuation) {
    for (const std::string& line :
         lines("点击两个图案相同的圆盘，找出全部六对。每次尝试后，部分圆盘会转动。", "zh-CN", 200)) {
        EXPECT_FALSE(line.starts_with("，") || line.starts_with("。")) << line;
    }
    EXPECT_GE(lines("点击两个图案相同的圆盘，找出全部六对。", "zh-CN", 200).size(), 3U);
    // Broken by characters alone, the last line would be 格。 by itself.
    EXPECT_EQ(lines("每次尝试后，经过这两个圆盘的圆环会带着图案转动一格。", "zh-CN", 370).back(), "一格。");
}

TEST(TextLayout, OnlyScriptsWithItalicsAreSlanted) {
    const std::pair<std::string_view, bool> cases[] = {
        {"en", true},     {"ru", true},     {"el", true},  {"vi", true},  {"ja", false}, {"ko", false},
        {"zh-CN", false}, {"zh-TW", false}, {"ar", false}, {"hi", false}, {"th", false},
    };
    for (const auto& [code, slanted] : cases)
        EXPECT_EQ(TextLayout("words", field(400, true), *findLanguage(code)).slanted(), slanted) << code;
    EXPECT_FALSE(TextLayout("words", field(400), *findLanguage("en")).slanted());
}

} // namespace
} // namespace qm

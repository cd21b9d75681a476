#include "platform/text/text_layout.hpp"

#include "platform/text/text_check.hpp"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>

namespace qm {
namespace {

constexpr int smallestPercent = 60;
constexpr int percentStep = 5;

/// Lines are set by these shares of the type size, not by the fonts' own metrics, which differ so much
/// between scripts that no one box would suit them all.
constexpr double baselineBelowMiddle = 0.34;
constexpr double lineHeight = 1.05;

double linePitch(const Language& language) {
    const bool stacksMarks = language.code == "ar" || language.code == "hi" || language.code == "th";
    return stacksMarks ? 1.45 : 1.25;
}

/// The same character is drawn differently in each of these languages.
std::string_view ideographRegion(const Language& language) {
    return language.code == "ja"      ? "JP"
           : language.code == "ko"    ? "KR"
           : language.code == "zh-TW" ? "TC"
                                      : "SC";
}

bool writesIdeographs(const Language& language) {
    return language.code == "ja" || language.code == "ko" || language.code.starts_with("zh");
}

std::string families(const TextStyle& style, const Language& language) {
    const std::string region(ideographRegion(language));
    const std::string all =
        style.family + ",Noto Serif,Noto Naskh Arabic,Noto Serif Devanagari,Noto Serif Thai,Noto Serif CJK " +
        region;
    // Punctuation that both have, such as quotes and the ellipsis, takes the forms of these languages.
    return writesIdeographs(language) ? style.family + " CJK " + region + "," + all : all;
}

/// Arabic, Devanagari, Thai and the ideographs have no italic letters; a slant would only distort them.
bool hasItalics(const Language& language) {
    return !writesIdeographs(language) && language.code != "ar" && language.code != "hi" &&
           language.code != "th";
}

enum class Kind { space, kana, opening, closing, word };

Kind kindOf(gunichar character) {
    if (g_unichar_isspace(character))
        return Kind::space;
    // The long vowel mark belongs to the kana before it.
    if (character == 0x30fc || g_unichar_get_script(character) == G_UNICODE_SCRIPT_HIRAGANA)
        return Kind::kana;
    switch (g_unichar_type(character)) {
    case G_UNICODE_OPEN_PUNCTUATION:
    case G_UNICODE_INITIAL_PUNCTUATION: return Kind::opening;
    case G_UNICODE_CLOSE_PUNCTUATION:
    case G_UNICODE_FINAL_PUNCTUATION:
    case G_UNICODE_OTHER_PUNCTUATION: return Kind::closing;
    default: return Kind::word;
    }
}

/// Whether a line may end between these two characters, beyond what the general rules forbid. Korean
/// parts lines between words, at spaces. Japanese parts them between phrases: a run of kanji,
/// katakana or letters with the kana and punctuation that follow it, as in 明かりを and 守れ！, so
/// that neither a word nor an ending such as す。 is left on a line of its own. Chinese, whose every
/// character may end a line, needs nothing more.
bool mayBreak(const Language& language, Kind before, Kind after) {
    if (language.code == "ko")
        return before == Kind::space;
    if (language.code == "ja") {
        if (after == Kind::closing)
            return false;
        if (before == Kind::closing || before == Kind::space)
            return true;
        return after == Kind::opening || (before == Kind::kana && after != Kind::kana);
    }
    return true;
}

/// Keeps together each run of characters between which `mayBreak` allows no line to end.
Owned<PangoAttrList, pango_attr_list_unref> breakRules(const char* text, const Language& language) {
    Owned<PangoAttrList, pango_attr_list_unref> rules(pango_attr_list_new());
    const auto keep = [&](const char* from, const char* to, int characters) {
        if (characters < 2)
            return;
        PangoAttribute* unbroken = pango_attr_allow_breaks_new(FALSE);
        unbroken->start_index = static_cast<guint>(from - text);
        unbroken->end_index = static_cast<guint>(to - text);
        pango_attr_list_insert(rules.get(), unbroken);
    };
    const char* runStart = text;
    int runLength = 0;
    Kind before = Kind::space;
    for (const char* at = text; *at; at = g_utf8_next_char(at)) {
        const Kind kind = kindOf(g_utf8_get_char(at));
        if (runLength > 0 && mayBreak(language, before, kind)) {
            keep(runStart, at, runLength);
            runStart = at;
            runLength = 0;
        }
        ++runLength;
        before = kind;
    }
    const char* const end = runStart + std::strlen(runStart);
    keep(runStart, end, runLength);
    // Nor does a Chinese line end one character short of the last, which would stand alone.
    if (language.code.starts_with("zh")) {
        const char* tail = end;
        int characters = 0;
        for (int words = 0; tail > text && words < 2; ++characters) {
            tail = g_utf8_prev_char(tail);
            words += kindOf(g_utf8_get_char(tail)) == Kind::closing ? 0 : 1;
        }
        keep(tail, end, characters);
    }
    return rules;
}

/// Where the left end of a line lies in the room that the line leaves: 0 at the left, 1 at the right.
double alignment(TextAnchor anchor, const Language& language) {
    if (anchor == TextAnchor::middle)
        return 0.5;
    return (anchor == TextAnchor::end) != language.rightToLeft ? 1 : 0;
}

} // namespace

TextLayout::TextLayout(const std::string& words, const TextStyle& style, const Language& language)
    : style_(style), language_(language) {
    const Owned<PangoContext, g_object_unref> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    pango_context_set_language(context.get(), pango_language_from_string(std::string(language.code).c_str()));

    layout_.reset(pango_layout_new(context.get()));
    const Owned<gchar, g_free> valid(g_utf8_make_valid(words.c_str(), -1));
    pango_layout_set_text(layout_.get(), valid.get(), -1);
    pango_layout_set_attributes(layout_.get(), breakRules(valid.get(), language).get());
    pango_layout_set_width(layout_.get(), pango_units_from_double(style.box.width));
    pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD);

    for (int percent = 100; percent >= smallestPercent; percent -= percentStep) {
        setSize(style.size * percent / 100);
        if (fits())
            break;
    }
}

void TextLayout::setSize(double size) {
    size_ = size;
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), families(style_, language_).c_str());
    pango_font_description_set_weight(font.get(), style_.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font.get(), style_.italic && hasItalics(language_) ? PANGO_STYLE_ITALIC
                                                                                        : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
    pango_layout_set_font_description(layout_.get(), font.get());
}

std::vector<TextLayout::Line> TextLayout::lines() const {
    const int count = pango_layout_get_line_count(layout_.get());
    const double pitch = linePitch(language_) * size_;
    const double firstBaseline =
        style_.box.centre().y - pitch * (count - 1) / 2 + baselineBelowMiddle * size_;

    std::vector<Line> placed;
    for (int i = 0; i < count; ++i) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout_.get(), i);
        PangoRectangle ink;
        PangoRectangle logical;
        pango_layout_line_get_extents(line, &ink, &logical);
        const double width = pango_units_to_double(logical.width);
        const Point origin{style_.box.x + (style_.box.width - width) * alignment(style_.anchor, language_),
                           firstBaseline + pitch * i};
        placed.push_back({line,
                          origin,
                          width,
                          {origin.x + pango_units_to_double(ink.x), origin.y + pango_units_to_double(ink.y),
                           pango_units_to_double(ink.width), pango_units_to_double(ink.height)}});
    }
    return placed;
}

bool TextLayout::fits() const {
    const auto all = lines();
    const double height = size_ * (lineHeight + linePitch(language_) * double(all.size() - 1));
    return height <= style_.box.height &&
           std::ranges::all_of(all, [&](const Line& line) { return line.width <= style_.box.width + 0.5; });
}

std::string TextLayout::missingCharacters() const {
    const std::string chosen = "," + families(style_, language_) + ",";
    const char* const text = pango_layout_get_text(layout_.get());
    std::string missing;
    const auto add = [&](gunichar character) {
        if (g_unichar_isspace(character) || g_unichar_iscntrl(character))
            return;
        char utf8[6];
        const std::string one(utf8, g_unichar_to_utf8(character, utf8));
        if (missing.find(one) == missing.npos)
            missing += one;
    };
    for (const Line& line : lines())
        for (const GSList* runs = line.glyphs->runs; runs; runs = runs->next) {
            const auto* run = static_cast<const PangoGlyphItem*>(runs->data);
            const Owned<PangoFontDescription, pango_font_description_free> font(
                pango_font_describe(run->item->analysis.font));
            const char* family = pango_font_description_get_family(font.get());
            const bool isChosen = family && chosen.find("," + std::string(family) + ",") != chosen.npos;
            const char* const end = text + run->item->offset + run->item->length;
            for (const char* at = text + run->item->offset; at < end; at = g_utf8_next_char(at))
                if (!isChosen)
                    add(g_utf8_get_char(at));
            for (int i = 0; i < run->glyphs->num_glyphs; ++i)
                if (run->glyphs->glyphs[i].glyph & PANGO_GLYPH_UNKNOWN_FLAG)
                    add(run->glyphs->glyphs[i].glyph & ~PANGO_GLYPH_UNKNOWN_FLAG);
        }
    return missing;
}

std::vector<std::string> TextLayout::lineWords() const {
    const char* const text = pango_layout_get_text(layout_.get());
    std::vector<std::string> words;
    for (const Line& line : lines())
        words.emplace_back(text + line.glyphs->start_index, static_cast<std::size_t>(line.glyphs->length));
    return words;
}

bool TextLayout::slanted() const {
    return pango_font_description_get_style(pango_layout_get_font_description(layout_.get())) !=
           PANGO_STYLE_NORMAL;
}

TextCheck checkText(const std::string& words, const TextStyle& style, const Language& language) {
    const TextLayout layout(words, style, language);
    return {layout.fits(), layout.missingCharacters()};
}

Raster TextLayout::rasterise(const Matrix& map) const {
    const auto all = lines();
    Rect ink;
    for (const Line& line : all)
        ink = ink.united(line.ink);
    // Even words that overflow are bounded.
    Raster raster(map(ink.intersected(style_.box.grown(2 * size_)).grown(style_.outlineWidth / 2 + 1)));

    const Canvas canvas(cairo_create(raster.surface.get()));
    cairo_translate(canvas.get(), -raster.box.x, -raster.box.y);
    applyMatrix(canvas.get(), map);
    for (const Line& line : all) {
        cairo_move_to(canvas.get(), line.origin.x, line.origin.y);
        pango_cairo_layout_line_path(canvas.get(), line.glyphs);
    }
    if (style_.outlineWidth > 0) {
        setColour(canvas.get(), style_.outlineRgb);
        cairo_set_line_width(canvas.get(), style_.outlineWidth);
        cairo_set_line_join(canvas.get(), CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(canvas.get());
    }
    setColour(canvas.get(), style_.rgb);
    cairo_fill(canvas.get());
    return raster;
}

} // namespace qm

// Every text of every package, in every language: that it is there, that the fonts chosen for the language
// draw it, that it is translated, and that it fits the field that shows it. The fields that code fills
// with the words of a key are known from the level tables and the common interface; for texts that only
// play composes (figures, names, prices) the route checks and the panel tests measure what is shown.

#include "level/hints/hint_panel.hpp"
#include "level/rules.hpp"
#include "levels/catalogue.hpp"
#include "platform/files/directory_files.hpp"
#include "platform/package/definition.hpp"
#include "platform/package/package.hpp"
#include "platform/text/text_check.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>

namespace qm {
namespace {

/// Texts that may read as in English. Item names are the game's fixed names and stand as the tables
/// give them; besides, only proper names and words that really are the same in that language.
struct SameAsEnglish {
    std::string_view keyOrWords; ///< a key, a prefix of keys ending in `_`, or the English words
    std::string_view codes;      ///< the languages, or empty for all
};

constexpr SameAsEnglish sameAsEnglish[] = {
    {"item_", ""},
    {"Kestrove", ""},
    {"OK", "fr de it pl pt da ja ms sv cs"},
    {"No", "it es"},
    {"Hint", "nl"},
    {"Score", "fr nl"},
    {"Privacy", "it nl"},
    {"level_title", "de nl id"}, // "Level 1"
    {"M. is Marigold!", "nl"},
};

/// Texts that no field of the game shows.
constexpr std::string_view unshown[] = {"mail_subject", "mail_body"};

bool mayBeSameAsEnglish(std::string_view key, std::string_view words, std::string_view code) {
    return std::ranges::any_of(sameAsEnglish, [&](const SameAsEnglish& entry) {
        const std::string_view name = entry.keyOrWords;
        const bool matches = name.ends_with('_') ? key.starts_with(name) : key == name || words == name;
        const std::string codes = " " + std::string(entry.codes) + " ";
        return matches && (entry.codes.empty() || codes.find(" " + std::string(code) + " ") != codes.npos);
    });
}

/// Whether the words hold a letter of some script, not only figures, punctuation and symbols.
bool hasLetters(std::string_view words) {
    for (std::size_t at = 0; at < words.size();) {
        const auto lead = static_cast<unsigned char>(words[at]);
        const int length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        char32_t character = length == 1 ? lead : lead & (0x3f >> (length - 1));
        for (int i = 1; i < length && at + i < words.size(); ++i)
            character = character << 6 | (static_cast<unsigned char>(words[at + i]) & 0x3f);
        at += length;
        const bool isSymbol =
            (character >= 0x2000 && character < 0x2c00) || (character >= 0x3000 && character < 0x3040);
        if ((character < 0x80 && std::isalpha(static_cast<int>(character))) ||
            (character >= 0xc0 && !isSymbol))
            return true;
    }
    return false;
}

struct Field {
    const TextStyle* style;
    std::string where;

    /// Whether words come out the same in both.
    bool isLike(const Field& other) const {
        const TextStyle& a = *style;
        const TextStyle& b = *other.style;
        return a.box == b.box && a.size == b.size && a.family == b.family && a.bold == b.bold &&
               a.italic == b.italic && a.language == b.language && a.content == b.content;
    }
};

struct LoadedPackage {
    std::string name;
    Package package;
};

std::vector<LoadedPackage> readAll() {
    std::vector<LoadedPackage> all;
    for (const auto& entry : std::filesystem::directory_iterator(QUILLMOOR_PACKAGES))
        if (entry.path().extension() == Package::extension)
            all.push_back(
                {entry.path().stem().string(),
                 Package::read(
                     DirectoryFiles(QUILLMOOR_PACKAGES).read(entry.path().filename().string()).value())});
    std::ranges::sort(all, {}, &LoadedPackage::name);
    return all;
}

/// Every text field under `art`, with the path of names that leads to it.
void collectFields(const Definition& art, const std::string& path, std::vector<Field>& found) {
    if (art.text)
        found.push_back({&*art.text, path});
    for (const Definition& child : art.children)
        collectFields(child, child.name.empty() ? path : path + "." + child.name, found);
}

/// The field called `name` that `art` shows at its frame `label`.
const TextStyle* fieldAt(const Definition& art, std::string_view label, std::string_view name) {
    const int frame = art.frameOf(label).value_or(1);
    for (const Definition& child : art.children)
        if (child.name == name && child.text && child.shownAt(frame))
            return &*child.text;
    return nullptr;
}

const TextStyle* fieldOf(const Package& package, std::string_view className, std::string_view name,
                         std::string_view label = {}) {
    const Symbol symbol = package.getClass(className);
    if (!symbol)
        return nullptr;
    if (!label.empty())
        return fieldAt(*symbol.definition, label, name);
    for (const Definition& child : symbol.definition->children)
        if (child.name == name && child.text)
            return &*child.text;
    return nullptr;
}

void collectHintNames(const HintTable& table, std::set<std::string>& names);

void collectHintNames(const Hint& hint, std::set<std::string>& names) {
    if (hint.kind == Hint::Kind::picture)
        names.emplace(hint.name);
    collectHintNames(hint.rules, names);
}

void collectHintNames(const HintTable& table, std::set<std::string>& names) {
    for (const HintRule& rule : table)
        collectHintNames(rule.hint, names);
}

struct Findings {
    std::vector<std::string> missing, unknownGlyphs, untranslated, overflowing;
    std::map<std::string, std::map<std::string, int>> counts; ///< by kind, then language

    void add(std::vector<std::string>& kind, std::string_view kindName, std::string_view code,
             std::string finding) {
        kind.push_back(std::move(finding));
        ++counts[std::string(kindName)][std::string(code)];
    }
};

class Sweep {
public:
    Sweep() : packages_(readAll()) {
        for (const LoadedPackage& loaded : packages_)
            if (loaded.name == "Kestrove_CUI")
                common_ = loaded.package;
        for (const LoadedPackage& loaded : packages_)
            sweep(loaded);
    }

    const Findings& findings() const { return findings_; }

private:
    /// The fields that the package's own drawings give to each key, and to words of their own.
    std::map<std::string, std::vector<Field>> drawnFields(const LoadedPackage& loaded) {
        std::map<std::string, std::vector<Field>> byKey;
        for (const std::string& className : loaded.package.classNames()) {
            std::vector<Field> fields;
            collectFields(*loaded.package.getClass(className).definition, loaded.name + ":" + className,
                          fields);
            for (const Field& field : fields) {
                auto& same = field.style->key.empty() ? content_ : byKey[field.style->key];
                if (std::ranges::any_of(same, [&](const Field& other) { return field.isLike(other); }))
                    continue;
                same.push_back(field);
                if (field.style->key.empty() && !field.style->content.empty())
                    checkContent(field);
            }
        }
        return byKey;
    }

    /// The field of the common interface that the code fills with the words of `key`, in a level.
    std::optional<Field> filledField(const LevelDefinition& level, const Package& package,
                                     const std::string& key) {
        const auto field = [&](std::string_view className, std::string_view name,
                               std::string_view label = {}) -> std::optional<Field> {
            const TextStyle* style = fieldOf(common_, className, name, label);
            if (!style)
                return std::nullopt;
            return Field{style, "Kestrove_CUI:" + std::string(className) + "." + std::string(name)};
        };
        if (key.starts_with("item_"))
            return field("invUI", "txtObject");
        if (key.starts_with("message_"))
            return field("Mtxt", "txt");
        if (key == "level_title")
            return field("TitleMc", "Ttxt1");
        if (key == "level_subtitle")
            return field("TitleMc", "Ttxt2");
        if (key.starts_with("hint_")) {
            const Symbol pictures = package.getClass("hints");
            const bool hasPicture = pictures && pictures.definition->frameOf(key.substr(5));
            if (hasPicture)
                return field("Hintpanel", "txt", "both");
            RulesBand band = RulesBand::low;
            for (const View& view : level.views)
                if (view.puzzle && view.puzzle->rules == key.substr(5))
                    band = view.puzzle->rulesBand;
            return field("Hintpanel", "txt", wordsLabelOf(band));
        }
        for (const std::string& story : storyNames(level))
            if (key.starts_with(story + "_") &&
                key.find_first_not_of("0123456789", story.size() + 1) == key.npos)
                return field("StoryPage", "txt");
        return std::nullopt;
    }

    static std::vector<std::string> storyNames(const LevelDefinition& level) {
        std::vector<std::string> names{std::string(starttext.name), std::string(midtext.name),
                                       std::string(endtext.name)};
        for (const Story& story : level.stories)
            names.emplace_back(story.name);
        return names;
    }

    /// The keys that a level's tables name, each with the package where the level looks it up first.
    void checkNamed(const LevelDefinition& level, const Package& package, const std::string& name) {
        std::set<std::string> keys{"level_title", "level_subtitle"};
        for (const Item& item : level.items)
            keys.insert("item_" + std::string(item.name));
        std::set<std::string> pictured;
        for (const View& view : level.views) {
            for (const TapMessage& rule : view.messages)
                keys.insert("message_" + std::string(rule.message));
            collectHintNames(view.hints, pictured);
            if (view.puzzle)
                pictured.emplace(view.puzzle->rules);
        }
        const Symbol pictures = package.getClass("hints");
        for (const std::string& hint : pictured)
            if (!pictures || !pictures.definition->frameOf(hint))
                keys.insert("hint_" + hint);
        for (const std::string& story : storyNames(level))
            if (const Symbol pages = package.getClass(story))
                for (int page = 1; page <= std::max(pages.definition->frames, 1); ++page)
                    keys.insert(story + "_" + std::to_string(page));

        for (const std::string& key : keys)
            for (const Language& language : languages) {
                const auto words =
                    package.text(key, language) ? package.text(key, language) : common_.text(key, language);
                if (!words || words->find_first_not_of(" \n") == std::string::npos)
                    findings_.add(findings_.missing, "missing", language.code,
                                  name + ": \"" + key + "\" in " + std::string(language.code));
            }
    }

    void sweep(const LoadedPackage& loaded) {
        auto fields = drawnFields(loaded);
        const LevelDefinition* level =
            loaded.name.starts_with("QM_") ? findLevel(std::stoi(loaded.name.substr(3))) : nullptr;
        if (level)
            checkNamed(*level, loaded.package, loaded.name);

        for (const std::string& key : loaded.package.textKeys()) {
            std::vector<Field>& shownIn = fields[key];
            if (level)
                if (const auto filled = filledField(*level, loaded.package, key))
                    shownIn.push_back(*filled);
            if (loaded.name == "Kestrove_CUI" && key.starts_with("message_"))
                shownIn.push_back({fieldOf(common_, "Mtxt", "txt"), "Kestrove_CUI:Mtxt.txt"});
            if (loaded.name == "main" && key.starts_with("notice_"))
                shownIn = fields["notice_signed_in"];
            if (shownIn.empty() && std::ranges::find(unshown, key) == std::end(unshown))
                findings_.add(findings_.overflowing, "overflows", "",
                              loaded.name + ": \"" + key + "\" is shown in no field that is known");

            const std::string english = *loaded.package.text(key, languages.front());
            for (const Language& language : languages) {
                const std::string words = *loaded.package.text(key, language);
                const std::string what = loaded.name + ": \"" + key + "\" in " + std::string(language.code);
                if (&language != &languages.front() && words == english && hasLetters(words) &&
                    !mayBeSameAsEnglish(key, words, language.code))
                    findings_.add(findings_.untranslated, "untranslated", language.code,
                                  what + ": \"" + words + '"');
                check(words, shownIn, language, what);
            }
        }
    }

    /// Words that a drawing holds as they are, in no language of their own.
    void checkContent(const Field& field) {
        const std::string& words = field.style->content;
        if (words.find('{') != std::string::npos)
            return;
        if (field.style->language.empty() && hasLetters(words) && !mayBeSameAsEnglish({}, words, {}))
            findings_.add(findings_.untranslated, "untranslated", "",
                          field.where + " holds \"" + words + '"');
        for (const Language& language : languages)
            check(field.style->content, {field}, language, field.where + " in " + std::string(language.code));
    }

    void check(const std::string& words, const std::vector<Field>& shownIn, const Language& language,
               const std::string& what) {
        // Without a field, the words are laid out as on a line of the common font and size.
        static const TextStyle unboxed{.box = {0, 0, 1e6, 1e6}};
        std::vector<Field> all = shownIn;
        if (all.empty())
            all.push_back({&unboxed, ""});
        for (const Field& field : all) {
            const Language* fixed = findLanguage(field.style->language);
            const Language& shownAs = fixed ? *fixed : language;
            const TextCheck result = checkText(words, *field.style, shownAs);
            if (!result.missingCharacters.empty())
                findings_.add(findings_.unknownGlyphs, "no glyph", language.code,
                              what + " " + field.where + ": " + result.missingCharacters);
            if (!result.fits)
                findings_.add(findings_.overflowing, "overflows", language.code,
                              what + " in " + field.where + ": \"" + words + '"');
        }
    }

    std::vector<LoadedPackage> packages_;
    Package common_;
    std::vector<Field> content_; ///< the fields without a key that have been checked
    Findings findings_;
};

const Findings& findings() {
    static const Sweep sweep;
    return sweep.findings();
}

std::string report(const std::vector<std::string>& found, std::string_view kind) {
    std::string text;
    for (const auto& [code, count] : findings().counts.contains(std::string(kind))
                                         ? findings().counts.at(std::string(kind))
                                         : std::map<std::string, int>{})
        text += code + ": " + std::to_string(count) + "  ";
    text += "\n";
    for (const std::string& line : found)
        text += line + "\n";
    return text;
}

TEST(Texts, AreThereInEveryLanguage) {
    EXPECT_TRUE(findings().missing.empty()) << report(findings().missing, "missing");
}

TEST(Texts, HaveAGlyphForEveryCharacterInTheFontsOfTheirLanguage) {
    EXPECT_TRUE(findings().unknownGlyphs.empty()) << report(findings().unknownGlyphs, "no glyph");
}

TEST(Texts, AreTranslated) {
    EXPECT_TRUE(findings().untranslated.empty()) << report(findings().untranslated, "untranslated");
}

TEST(Texts, FitTheirFields) {
    EXPECT_TRUE(findings().overflowing.empty()) << report(findings().overflowing, "overflows");
}

} // namespace
} // namespace qm

#pragma once

#include <array>
#include <string_view>

namespace qm {

struct Language {
    std::string_view key;  ///< its name in the saved settings
    std::string_view code; ///< its name in the text tables, and for the choice of letter forms
    std::string_view ownName;
    bool rightToLeft = false;
};

/// In the order of the language chooser; a language's number is its index plus one.
inline constexpr std::array<Language, 25> languages{{
    {"english", "en", "English"},
    {"arabic", "ar", "العربية", true},
    {"french", "fr", "Français"},
    {"german", "de", "Deutsch"},
    {"greek", "el", "Ελληνικά"},
    {"italian", "it", "Italiano"},
    {"polish", "pl", "Polski"},
    {"portuguese", "pt", "Português"},
    {"russian", "ru", "Русский"},
    {"turkish", "tr", "Türkçe"},
    {"chineses", "zh-CN", "简体中文"},
    {"chineseT", "zh-TW", "繁體中文"},
    {"danish", "da", "Dansk"},
    {"japanese", "ja", "日本語"},
    {"korean", "ko", "한국어"},
    {"malay", "ms", "Bahasa Melayu"},
    {"spanish", "es", "Español"},
    {"swedish", "sv", "Svenska"},
    {"vietnamese", "vi", "Tiếng Việt"},
    {"dutch", "nl", "Nederlands"},
    {"czech", "cs", "Čeština"},
    {"Hindi", "hi", "हिन्दी"},
    {"indonesia", "id", "Bahasa Indonesia"},
    {"thai", "th", "ไทย"},
    {"hungarian", "hu", "Magyar"},
}};

/// The entry of `languages` with that key or code, or null.
constexpr const Language* findLanguage(std::string_view keyOrCode) {
    for (const Language& language : languages)
        if (language.key == keyOrCode || language.code == keyOrCode)
            return &language;
    return nullptr;
}

constexpr int languageNumber(const Language& language) {
    return static_cast<int>(findLanguage(language.key) - languages.data()) + 1;
}

} // namespace qm

#include "platform/pack/tables.hpp"

#include <toml++/toml.h>

#include <set>

namespace qm::pack {
namespace {

Where whereIs(const toml::source_region& source, const std::filesystem::path& file) {
    return {file.string(), static_cast<int>(source.begin.line)};
}

toml::table parse(const std::filesystem::path& file) try {
    return toml::parse(readFile(file), file.string());
} catch (const toml::parse_error& error) {
    throw SourceError(whereIs(error.source(), file), std::string(error.description()));
}

std::set<std::string_view> argumentsOf(std::string_view text) {
    std::set<std::string_view> arguments;
    for (auto at = text.find('{'); at != text.npos; at = text.find('{', at + 1))
        arguments.insert(text.substr(at, 3));
    return arguments;
}

Translations readTranslations(const toml::table& entry, const std::string& key, const Where& where) {
    Translations translations;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const std::string code(languages[i].code);
        translations[i] = entry[code].value_or("");
        if (translations[i].empty())
            throw SourceError(where, '"' + key + "\" has no translation into " + code);
        if (argumentsOf(translations[i]) != argumentsOf(translations.front()))
            throw SourceError(where, '"' + key + "\" has other arguments in " + code + " than in English");
    }
    if (entry.size() != languages.size())
        throw SourceError(where, '"' + key + "\" names a language that the game does not have");
    return translations;
}

} // namespace

void readTexts(const std::filesystem::path& file, TextTable& table) {
    for (const auto& [name, entry] : parse(file)) {
        const std::string key(name.str());
        const Where where = whereIs(entry.source(), file);
        if (!entry.is_table())
            throw SourceError(where, "a text is a section with one line for each language");
        if (!table.emplace(key, readTranslations(*entry.as_table(), key, where)).second)
            throw SourceError(where, '"' + key + "\" is in two tables");
    }
}

PackageSettings readPackageSettings(const std::filesystem::path& file) {
    const toml::table table = parse(file);
    PackageSettings settings{.soundSuffix = table["sound_suffix"].value_or("")};
    if (const toml::array* sounds = table["sounds"].as_array())
        for (const toml::node& sound : *sounds)
            settings.sounds.emplace_back(sound.value_or(""), whereIs(sound.source(), file));
    return settings;
}

} // namespace qm::pack

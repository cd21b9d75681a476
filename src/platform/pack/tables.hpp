#pragma once

#include "platform/pack/element.hpp"
#include "platform/package/definition.hpp"

#include <filesystem>

/// Readers for a package's TOML files. Each throws `SourceError`.
namespace qm::pack {

using TextTable = decltype(PackageContent::texts);

/// Adds the file's texts, each of which must be there in every language.
void readTexts(const std::filesystem::path& file, TextTable& table);

/// What "package.toml" says.
struct PackageSettings {
    std::vector<std::pair<std::string, Where>> sounds;
    std::string soundSuffix;
};

PackageSettings readPackageSettings(const std::filesystem::path& file);

} // namespace qm::pack

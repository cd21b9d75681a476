#include "platform/package/package.hpp"

#include "platform/package/archive.hpp"
#include "platform/package/outside_art.hpp"

namespace qm {
namespace {

/// The first result that is not empty, or else the answer of a package that holds nothing.
template <typename Lookup>
auto firstOf(const std::vector<Package>& packages, Lookup lookup) {
    for (const Package& package : packages)
        if (auto found = lookup(package))
            return found;
    return lookup(Package());
}

} // namespace

Package::Package() : content_(std::make_shared<PackageContent>()) {}

Package Package::read(std::string_view archive) {
    return Package(std::make_shared<PackageContent>(readArchive(archive)));
}

Package Package::readFromOutside(std::string_view archive) {
    PackageContent content = readArchive(archive);
    admitOutsideArt(content);
    return Package(std::make_shared<PackageContent>(std::move(content)));
}

Symbol Package::getClass(std::string_view name) const {
    const auto found = content_->classes.find(name);
    return {content_, found == content_->classes.end() ? nullptr : &found->second, std::string(name)};
}

Sound Package::sound(std::string_view name) const {
    const auto found = content_->sounds.find(name);
    return {std::string(name), found == content_->sounds.end() ? nullptr : found->second};
}

std::optional<std::string> Package::text(std::string_view key, const Language& language) const {
    const auto found = content_->texts.find(key);
    if (found == content_->texts.end())
        return std::nullopt;
    return found->second[languageNumber(language) - 1];
}

std::vector<std::string> Package::classNames() const {
    std::vector<std::string> names;
    for (const auto& [name, definition] : content_->classes)
        names.push_back(name);
    return names;
}

std::vector<std::string> Package::textKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, translations] : content_->texts)
        keys.push_back(key);
    return keys;
}

Symbol Library::getClass(std::string_view name) const {
    return firstOf(packages_, [&](const Package& package) { return package.getClass(name); });
}

Sound Library::sound(std::string_view name) const {
    return firstOf(packages_, [&](const Package& package) { return package.sound(name); });
}

std::optional<std::string> Library::text(std::string_view key, const Language& language) const {
    return firstOf(packages_, [&](const Package& package) { return package.text(key, language); });
}

} // namespace qm

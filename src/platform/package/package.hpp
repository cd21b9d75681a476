#pragma once

#include "platform/sound/audio.hpp"
#include "platform/text/language.hpp"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct Definition;
struct PackageContent;

/// A class of clip, from which `Clip::add` makes instances. It and they keep their package alive.
struct Symbol {
    std::shared_ptr<const PackageContent> package;
    const Definition* definition = nullptr;
    std::string name;

    explicit operator bool() const { return definition != nullptr; }
};

struct PackageError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The clips, texts and sounds of one archive. Copies share them.
class Package {
public:
    /// The archives that the build makes are named after their package, with this ending.
    static constexpr std::string_view extension = ".qmp";

    Package();
    explicit Package(std::shared_ptr<const PackageContent> content) : content_(std::move(content)) {}
    /// Reads an archive from anywhere: it holds no code, reaches nothing outside itself, and its sizes
    /// and nesting are bounded. Throws `PackageError`.
    static Package read(std::string_view archive);
    /// Reads an archive that came from outside the game, whose art is held to what our packer writes
    /// (`admitOutsideArt`).
    static Package readFromOutside(std::string_view archive);

    // Each lookup gives an empty result for a name that the package lacks.
    Symbol getClass(std::string_view name) const;
    Sound sound(std::string_view name) const;
    std::optional<std::string> text(std::string_view key, const Language& language) const;

    std::vector<std::string> classNames() const;
    std::vector<std::string> textKeys() const;

private:
    std::shared_ptr<const PackageContent> content_;
};

/// Packages that share one space of names, in which the first to define a name wins.
class Library {
public:
    void add(Package package) { packages_.push_back(std::move(package)); }

    Symbol getClass(std::string_view name) const;
    Sound sound(std::string_view name) const;
    std::optional<std::string> text(std::string_view key, const Language& language) const;

private:
    std::vector<Package> packages_;
};

} // namespace qm

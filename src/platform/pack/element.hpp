#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qm::pack {

/// A place in a source file.
struct Where {
    std::string file;
    int line = 0;
};

/// A mistake in the art, told as "file:line: what".
struct SourceError : std::runtime_error {
    SourceError(const Where& where, const std::string& what)
        : runtime_error(where.file + ':' + std::to_string(where.line) + ": error: " + what) {}
};

/// A mistake in one value; whoever knows where the value stands makes a `SourceError` of it.
struct ValueError : std::runtime_error {
    using runtime_error::runtime_error;
};

using Attributes = std::map<std::string, std::string, std::less<>>;

/// An element of an SVG file or, without a tag, a piece of text within one.
struct Element {
    std::string tag;
    Attributes attributes;
    std::vector<Element> children;
    std::string text;
    Where where;

    std::optional<std::string> get(std::string_view name) const;
    /// Gets an attribute and removes it.
    std::optional<std::string> take(std::string_view name);
    /// Whether it has an attribute of our own.
    bool isClip() const;
    bool holdsClips() const;

    std::string xml() const;
};

bool isClipAttribute(std::string_view name);
/// Whether the attribute acts on a group as a whole, which cannot be done to one painted piece by piece.
bool isGroupEffect(std::string_view name);
bool hasGroupEffect(const Element& element);
std::string openingTag(std::string_view tag, const Attributes& attributes);
std::string readFile(const std::string& file);
/// Throws `SourceError`.
Element parseSvgFile(const std::string& file);

} // namespace qm::pack

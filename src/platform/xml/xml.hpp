#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// An element of a small XML document, with all that it holds.
struct XmlElement {
    std::string name;
    std::string text; ///< its own character data, trimmed
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<XmlElement> children;

    /// The first child of that name, or an empty element, so that lookups can be chained.
    const XmlElement& operator[](std::string_view childName) const;
    /// Empty if it is absent.
    std::string attribute(std::string_view attributeName) const;
    explicit operator bool() const { return !name.empty(); }
};

/// The root element, or nothing for a document that is malformed or too deep. Entities that a document
/// declares are not expanded, and nothing outside it is read.
std::optional<XmlElement> parseXml(std::string_view document);

} // namespace qm

#pragma once

#include "platform/pack/element.hpp"
#include "platform/pack/placeholders.hpp"

#include <filesystem>
#include <set>

namespace qm::pack {

/// Resolves repeats, placeholders and references, so that what is left can be read without its files.
/// Throws `SourceError`.
class Expander {
public:
    /// No reference may lead out of `assets`.
    explicit Expander(const std::filesystem::path& assets);

    /// The root of a file as it is written.
    const Element& source(const std::filesystem::path& file);
    /// What "file.svg#id", "#id" or "file.svg" names, seen from a file.
    const Element& resolve(std::string_view reference, const std::filesystem::path& from);
    /// The element as a group that holds no `<use>`.
    Element expand(const Element& element);
    /// The `<defs>` with the gradients, patterns and clip paths that expanded XML refers to.
    std::string definitionsFor(std::string_view xml) const;
    std::vector<std::filesystem::path> filesRead() const;

private:
    struct Document {
        Element root;
        std::map<std::string, const Element*, std::less<>> byId;
    };

    struct Scope {
        Variables variables;
        Variables overrides; ///< those set by the `<use>` that leads here, which win over defaults
        int depth = 0;
    };

    const Document& document(const std::filesystem::path& file);
    void appendExpanded(const Element& element, const Scope& scope, Element& parent);
    Element expandOnce(const Element& element, Scope scope, bool inClipPath);
    Element expandUse(Element use, const Scope& scope, bool inClipPath);
    std::string define(std::string_view reference, const Element& from, const Scope& scope);
    std::string withDefinitions(std::string value, const Element& from, const Scope& scope);
    void collectDefinitions(std::string_view xml, std::set<std::string_view>& ids) const;

    std::filesystem::path assets_;
    std::map<std::filesystem::path, Document> documents_;
    std::map<std::string, std::string, std::less<>> definitions_; ///< XML by an id made from its content
};

} // namespace qm::pack

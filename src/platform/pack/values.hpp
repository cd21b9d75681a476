#pragma once

#include "platform/pack/element.hpp"
#include "platform/package/definition.hpp"

#include <initializer_list>

/// Readers for the values of attributes. Each throws `ValueError`.
namespace qm::pack {

Matrix parseTransform(std::string_view text);
Point parsePoint(std::string_view text);
/// A circle, a rectangle or a polygon, by how many numbers there are.
Polygon parseShape(std::string_view text);
std::uint32_t parseColour(std::string_view text);
std::vector<Label> parseLabels(std::string_view text);
/// `timeline` gives the labels and the length.
std::vector<FrameRange> parseShown(std::string_view text, const Definition& timeline);
std::vector<Key> parseKeys(std::string_view text, const Definition& timeline);

template <typename Value>
Value parseChoice(std::string_view text, std::initializer_list<std::pair<std::string_view, Value>> choices) {
    std::string names;
    for (const auto& [name, value] : choices) {
        if (name == text)
            return value;
        names += ' ' + std::string(name);
    }
    throw ValueError('"' + std::string(text) + "\" is none of:" + names);
}

} // namespace qm::pack

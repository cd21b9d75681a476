#include "platform/pack/element.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace qm::pack {
namespace {

std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        switch (c) {
        case '&': result += "&amp;"; break;
        case '<': result += "&lt;"; break;
        case '"': result += "&quot;"; break;
        default: result += c;
        }
    }
    return result;
}

class Converter {
public:
    Converter(std::string file, std::string_view source) : file_(std::move(file)) {
        for (auto at = source.find('\n'); at != source.npos; at = source.find('\n', at + 1))
            lineEnds_.push_back(static_cast<std::ptrdiff_t>(at));
    }

    Where at(std::ptrdiff_t offset) const {
        return {file_, static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin()) + 1};
    }

    Element convert(const pugi::xml_node& node) const {
        Element element{.tag = node.name(), .text = node.value(), .where = at(node.offset_debug())};
        for (const pugi::xml_attribute& attribute : node.attributes())
            if (!element.attributes.emplace(attribute.name(), attribute.value()).second)
                throw SourceError(element.where, std::string(attribute.name()) + " is given twice");
        for (const pugi::xml_node& child : node.children())
            element.children.push_back(convert(child));
        return element;
    }

private:
    std::string file_;
    std::vector<std::ptrdiff_t> lineEnds_;
};

} // namespace

std::optional<std::string> Element::get(std::string_view name) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> Element::take(std::string_view name) {
    auto value = get(name);
    attributes.erase(std::string(name));
    return value;
}

bool Element::isClip() const {
    return std::ranges::any_of(attributes,
                               [](const auto& attribute) { return isClipAttribute(attribute.first); });
}

bool Element::holdsClips() const {
    return std::ranges::any_of(children,
                               [](const Element& child) { return child.isClip() || child.holdsClips(); });
}

std::string Element::xml() const {
    if (tag.empty())
        return escaped(text);
    std::string result = openingTag(tag, attributes);
    if (children.empty())
        return result.insert(result.size() - 1, "/");
    for (const Element& child : children)
        result += child.xml();
    return result + "</" + tag + '>';
}

bool isClipAttribute(std::string_view name) {
    return name.starts_with("clip:");
}

bool isGroupEffect(std::string_view name) {
    return name == "clip-path" || name == "mask" || name == "filter";
}

bool hasGroupEffect(const Element& element) {
    return std::ranges::any_of(element.attributes,
                               [](const auto& attribute) { return isGroupEffect(attribute.first); });
}

std::string openingTag(std::string_view tag, const Attributes& attributes) {
    std::string result = '<' + std::string(tag);
    for (const auto& [name, value] : attributes)
        result += ' ' + name + "=\"" + escaped(value) + '"';
    return result + '>';
}

std::string readFile(const std::string& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw ValueError("cannot read " + file);
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

Element parseSvgFile(const std::string& file) {
    const std::string source = readFile(file);
    const Converter converter(file, source);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(source.data(), source.size()); !result)
        throw SourceError(converter.at(result.offset), result.description());
    return converter.convert(document.document_element());
}

} // namespace qm::pack

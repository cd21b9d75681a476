#include "platform/xml/xml.hpp"

#include <algorithm>
#include <pugixml.hpp>

namespace qm {

namespace {

constexpr int deepestNesting = 32;

const XmlElement noElement;

/// False if the element holds too many levels.
bool copyElement(pugi::xml_node node, XmlElement& element, int depth) {
    element.name = node.name();
    element.text = node.text().get();
    for (const pugi::xml_attribute attribute : node.attributes())
        element.attributes.emplace(attribute.name(), attribute.value());
    for (const pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (depth == deepestNesting || !copyElement(child, element.children.emplace_back(), depth + 1))
            return false;
    }
    return true;
}

} // namespace

const XmlElement& XmlElement::operator[](std::string_view childName) const {
    const auto found = std::find_if(children.begin(), children.end(),
                                    [&](const XmlElement& child) { return child.name == childName; });
    return found == children.end() ? noElement : *found;
}

std::string XmlElement::attribute(std::string_view attributeName) const {
    const auto found = attributes.find(attributeName);
    return found == attributes.end() ? std::string() : found->second;
}

std::optional<XmlElement> parseXml(std::string_view document) {
    pugi::xml_document tree;
    XmlElement root;
    if (!tree.load_buffer(document.data(), document.size(), pugi::parse_default | pugi::parse_trim_pcdata) ||
        !copyElement(tree.document_element(), root, 1))
        return std::nullopt;
    return root;
}

} // namespace qm

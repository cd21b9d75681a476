#include "platform/package/outside_art.hpp"

#include "platform/pack/element.hpp"
#include "platform/pack/scanner.hpp"
#include "platform/pack/vocabulary.hpp"
#include "platform/package/package.hpp"
#include "platform/paint/svg.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <numeric>
#include <sstream>

namespace qm {
namespace {

// Bounds that our own packages keep within.
constexpr std::size_t mostDrawings = 2048;
constexpr std::size_t largestDrawing = 1 << 20; ///< bytes of SVG
constexpr int mostElements = 20'000;            ///< in one drawing
constexpr int deepestNesting = 64;
constexpr int mostEffects = 256; ///< masks, filters, clips and opacities, each of which paints a sheet
constexpr int mostPrimitives = 16;
constexpr double mostOctaves = 4;
constexpr double widestBlur = 64; ///< as far as the measure of a drawing looks round its shapes
constexpr double shortestDashes = 1;
constexpr std::size_t mostDefinitions = 8192;
constexpr std::size_t longestText = 1024;

void require(bool holds, const std::string& otherwise) {
    if (!holds)
        throw PackageError(otherwise);
}

std::vector<double> numbersOf(std::string_view value) {
    pack::Scanner scanner(value);
    std::vector<double> numbers = scanner.numbers();
    scanner.expectEnd();
    return numbers;
}

double largestOf(std::string_view value) {
    const std::vector<double> numbers = numbersOf(value);
    return numbers.empty() ? 0 : std::ranges::max(numbers);
}

void checkAttribute(std::string_view name, std::string_view value) {
    require(pack::isArtAttribute(name), "the attribute " + std::string(name) + " is not part of the format");
    if (name == "href")
        require(value.starts_with('#'), "a drawing refers out of itself");
    for (auto at = value.find("url("); at != value.npos; at = value.find("url(", at + 1))
        require(value.substr(at + 4).starts_with('#'), "a drawing refers out of itself");
    if (name == "numOctaves")
        require(largestOf(value) <= mostOctaves, "a filter has too many octaves");
    if (name == "stdDeviation")
        require(largestOf(value) <= widestBlur, "a blur is too wide");
    if (name == "stroke-dasharray" && value != "none") {
        const std::vector<double> dashes = numbersOf(value);
        require(std::ranges::all_of(dashes, [](double dash) { return dash >= 0; }) &&
                    std::accumulate(dashes.begin(), dashes.end(), 0.0) >= shortestDashes,
                "the dashes of a stroke are too short");
    }
}

/// Checks every node, without recursion, before anything reads the tree as a tree.
class Inspector final : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            return true;
        require(node.type() == pugi::node_element, "a drawing holds more than elements and text");
        require(++elements_ <= mostElements, "a drawing has too many elements");
        require(depth() < deepestNesting, "a drawing is nested too deeply");
        const std::string_view tag = node.name();
        require(pack::isPackedElement(tag), '<' + std::string(tag) + "> is not part of the format");
        if (tag.starts_with("fe"))
            require(++primitives_[node.parent()] <= mostPrimitives, "a filter has too many steps");
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            checkAttribute(name, attribute.value());
            if (name == "filter" || name == "mask" || name == "clip-path" || name == "opacity")
                require(++effects_ <= mostEffects, "a drawing has too many effects");
        }
        return true;
    }

private:
    int elements_ = 0;
    int effects_ = 0;
    std::map<pugi::xml_node, int> primitives_;
};

std::string admitted(const std::string& svg) try {
    require(svg.size() <= largestDrawing, "a drawing is too large");
    const std::string document = "<svg>" + svg + "</svg>";
    pugi::xml_document tree;
    require(bool(tree.load_buffer(document.data(), document.size())), "a drawing is damaged");
    pugi::xml_node root = tree.document_element();
    Inspector inspector;
    root.traverse(inspector);
    std::ostringstream written;
    for (const pugi::xml_node& node : root.children())
        node.print(written, "", pugi::format_raw);
    return std::move(written).str();
} catch (const pack::ValueError& error) {
    throw PackageError(std::string("a drawing's numbers are damaged: ") + error.what());
}

/// Of a drawing or a text field: no larger than twice the stage, which bounds its raster.
bool withinReach(const Rect& box) {
    return box.width >= 0 && box.height >= 0 && box.width <= 2 * stageWidth &&
           box.height <= 2 * stageHeight && box.x >= drawingWorld.x && box.y >= drawingWorld.y &&
           box.right() <= drawingWorld.right() && box.bottom() <= drawingWorld.bottom();
}

std::size_t checkDefinition(const Definition& definition) {
    if (definition.text)
        require(withinReach(definition.text->box) && definition.text->content.size() <= longestText,
                "a text field is too large");
    std::size_t count = 1;
    for (const Definition& child : definition.children)
        count += checkDefinition(child);
    return count;
}

} // namespace

void admitOutsideArt(PackageContent& content) {
    require(content.drawings.size() <= mostDrawings, "the package has too many drawings");
    for (Drawing& drawing : content.drawings) {
        require(withinReach(drawing.bounds), "a drawing reaches too far");
        drawing.svg = admitted(drawing.svg);
        drawing.hash = std::hash<std::string>{}(drawing.svg);
        drawing.fromOutside = true;
    }
    std::size_t definitions = 0;
    for (const auto& [name, definition] : content.classes)
        definitions += checkDefinition(definition);
    require(definitions <= mostDefinitions, "the package has too many clips");
    for (const auto& [key, translations] : content.texts)
        for (const std::string& text : translations)
            require(text.size() <= longestText, "a text is too long");
}

} // namespace qm

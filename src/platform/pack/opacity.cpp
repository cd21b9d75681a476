#include "platform/pack/opacity.hpp"

#include "platform/pack/scanner.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace qm::pack {
namespace {

constexpr std::string_view shapes[] = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
constexpr std::string_view markers[] = {"marker", "marker-start", "marker-mid", "marker-end"};

/// What decides whether and how a shape's fill and stroke are painted.
struct Paint {
    std::string fill = "black";
    std::string stroke = "none";
    double fillOpacity = 1;
    double strokeOpacity = 1;
    bool hasMarkers = false;

    void takeFrom(const Attributes& attributes) {
        const auto number = [&](std::string_view name, double& value) {
            if (const auto found = attributes.find(name); found != attributes.end())
                value = parseNumber(found->second);
        };
        if (const auto found = attributes.find("fill"); found != attributes.end())
            fill = found->second;
        if (const auto found = attributes.find("stroke"); found != attributes.end())
            stroke = found->second;
        number("fill-opacity", fillOpacity);
        number("stroke-opacity", strokeOpacity);
        hasMarkers = hasMarkers || std::ranges::any_of(markers, [&](std::string_view name) {
                         const auto found = attributes.find(name);
                         return found != attributes.end() && found->second != "none";
                     });
    }
};

bool isShape(const Element& element) {
    return std::ranges::find(shapes, element.tag) != std::ranges::end(shapes);
}

/// Whether the shape encloses nothing to fill: a line, or a path whose every piece is one straight step.
bool enclosesNothing(const Element& element) {
    if (element.tag == "line")
        return true;
    if (element.tag != "path")
        return false;
    const std::string path = element.get("d").value_or("");
    Scanner data(path);
    const auto command = [&]() -> char {
        for (const char letter : std::string_view("MmLlHhVvZz"))
            if (data.accept({&letter, 1}))
                return letter;
        return 0; // a curve, an arc, or something that is not understood
    };
    try {
        int steps = 0; ///< in the piece begun by the last move
        while (!data.atEnd()) {
            const char letter = command();
            const auto numbers = static_cast<int>(data.numbers().size());
            switch (letter) {
            case 'M':
            case 'm':
                if (numbers % 2 != 0)
                    return false;
                steps = numbers / 2 - 1;
                break;
            case 'L':
            case 'l': steps += numbers / 2; break;
            case 'H':
            case 'h':
            case 'V':
            case 'v': steps += numbers; break;
            case 'Z':
            case 'z': break;
            default: return false;
            }
            if (steps > 1)
                return false;
        }
    } catch (const ValueError&) {
        return false;
    }
    return true;
}

/// The only element within, leaving aside blank text between tags.
Element* onlyChild(Element& element) {
    Element* only = nullptr;
    for (Element& child : element.children) {
        if (child.tag.empty() &&
            std::ranges::all_of(child.text, [](unsigned char c) { return std::isspace(c); }))
            continue;
        if (only || child.tag.empty())
            return nullptr;
        only = &child;
    }
    return only;
}

void fold(Element& element, Paint paint) {
    paint.takeFrom(element.attributes);
    if (const auto opacity = element.get("opacity")) {
        const double alpha = parseNumber(*opacity);
        Element* child = element.tag == "g" && !hasGroupEffect(element) ? onlyChild(element) : nullptr;
        const bool fills = paint.fill != "none" && !enclosesNothing(element);
        const bool strokes = paint.stroke != "none";
        if (child) {
            // A group of one thing is that thing, seen through the group's opacity.
            const double within = parseNumber(child->get("opacity").value_or("1"));
            child->attributes["opacity"] = formatNumber(alpha * within);
            element.take("opacity");
        } else if (isShape(element) && !paint.hasMarkers && !(fills && strokes)) {
            if (fills)
                element.attributes["fill-opacity"] = formatNumber(paint.fillOpacity * alpha);
            if (strokes)
                element.attributes["stroke-opacity"] = formatNumber(paint.strokeOpacity * alpha);
            element.take("opacity");
        }
    }
    for (Element& child : element.children)
        if (!child.tag.empty())
            fold(child, paint);
}

} // namespace

void foldOpacityIntoPaint(Element& element, const Attributes& inherited) {
    Paint paint;
    paint.takeFrom(inherited);
    fold(element, paint);
}

} // namespace qm::pack

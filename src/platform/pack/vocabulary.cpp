#include "platform/pack/vocabulary.hpp"

#include <algorithm>
#include <array>

namespace qm::pack {
namespace {

/// Those that the packer spends: it turns the first three into groups, and leaves out the others.
constexpr auto spentElements = std::to_array<std::string_view>({"svg", "symbol", "use", "title", "desc"});

constexpr auto packedElements = std::to_array<std::string_view>(
    {"g", "defs",
     // shapes
     "path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "text",
     // paint
     "linearGradient", "radialGradient", "stop", "pattern", "clipPath", "mask",
     // filters, which the art may use on still art
     "filter", "feGaussianBlur", "feOffset", "feFlood", "feComposite", "feMerge", "feMergeNode",
     "feColorMatrix", "feBlend", "feTurbulence"});

constexpr auto attributes = std::to_array<std::string_view>(
    {"id", "href", "transform", "x", "y", "width", "height", "viewBox",
     // geometry
     "d", "cx", "cy", "r", "rx", "ry", "x1", "y1", "x2", "y2", "points", "fx", "fy", "offset",
     // presentation
     "fill", "fill-opacity", "fill-rule", "stroke", "stroke-width", "stroke-opacity", "stroke-linecap",
     "stroke-linejoin", "stroke-miterlimit", "stroke-dasharray", "stroke-dashoffset", "opacity", "color",
     "stop-color", "stop-opacity", "paint-order", "clip-path", "clip-rule", "mask", "filter", "flood-color",
     "flood-opacity", "color-interpolation-filters",
     // text
     "font-family", "font-size", "font-weight", "font-style", "text-anchor", "letter-spacing",
     // the frames of paint, clips, masks and filters
     "gradientUnits", "gradientTransform", "spreadMethod", "patternUnits", "patternContentUnits",
     "patternTransform", "clipPathUnits", "maskUnits", "maskContentUnits", "filterUnits", "primitiveUnits",
     // filter primitives
     "in", "in2", "result", "stdDeviation", "dx", "dy", "operator", "k1", "k2", "k3", "k4", "mode", "type",
     "values", "baseFrequency", "numOctaves", "seed", "stitchTiles"});

} // namespace

bool isArtElement(std::string_view tag) {
    return isPackedElement(tag) || std::ranges::find(spentElements, tag) != spentElements.end();
}

bool isPackedElement(std::string_view tag) {
    return std::ranges::find(packedElements, tag) != packedElements.end();
}

bool isArtAttribute(std::string_view name) {
    return std::ranges::find(attributes, name) != attributes.end();
}

} // namespace qm::pack

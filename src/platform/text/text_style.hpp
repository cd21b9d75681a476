#pragma once

#include "platform/display/geometry.hpp"

#include <cstdint>
#include <string>

namespace qm {

enum class TextAnchor { start, middle, end };

/// A text field as the art draws it.
struct TextStyle {
    Rect box;
    std::string key;      ///< its entry in the package's text table, if any
    std::string content;  ///< what it shows without a key
    std::string language; ///< the code of the language that it is always in, if any
    std::string family = "Noto Serif";
    double size = 24;
    bool bold = false;
    bool italic = false;
    TextAnchor anchor = TextAnchor::middle;
    std::uint32_t rgb = 0;
    std::uint32_t outlineRgb = 0;
    double outlineWidth = 0;
};

} // namespace qm

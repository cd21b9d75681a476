#pragma once

#include "platform/text/language.hpp"
#include "platform/text/text_style.hpp"

#include <string>

namespace qm {

/// How words come out in a field, for code that does not draw them.
struct TextCheck {
    bool fits = false;
    std::string missingCharacters; ///< as `TextLayout::missingCharacters`
};

TextCheck checkText(const std::string& words, const TextStyle& style, const Language& language);

} // namespace qm

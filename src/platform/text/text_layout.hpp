#pragma once

#include "platform/paint/surface.hpp"
#include "platform/text/language.hpp"
#include "platform/text/text_style.hpp"

#include <pango/pango.h>

namespace qm {

/// Words shaped, wrapped and shrunk into a field. The result is the same at every resolution.
class TextLayout {
public:
    TextLayout(const std::string& words, const TextStyle& style, const Language& language);

    bool fits() const;
    /// The characters, each once, that none of the fonts chosen for the language draws. A system
    /// may draw them with a font of its own, but another system need not have it.
    std::string missingCharacters() const;
    /// The words of each line, in order.
    std::vector<std::string> lineWords() const;
    bool slanted() const;
    Raster rasterise(const Matrix& map) const;

private:
    struct Line {
        PangoLayoutLine* glyphs;
        Point origin; ///< the left end of its baseline
        double width;
        Rect ink;
    };

    void setSize(double size);
    std::vector<Line> lines() const;

    const TextStyle& style_;
    const Language& language_;
    Owned<PangoLayout, g_object_unref> layout_;
    double size_ = 0;
};

} // namespace qm

#pragma once

#include "platform/display/clip.hpp"
#include "platform/display/easing.hpp"
#include "platform/text/language.hpp"
#include "platform/text/text_style.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qm {

/// A run of still art.
struct Drawing {
    std::string svg; ///< elements for the inside of an `<svg>`, with all that they refer to
    Rect bounds;
    bool coversStage = false; ///< opaque all over the rectangle of the stage
    bool smooth = false;      ///< looks the same rasterised at about half its size (see `smoothMap`)
    std::size_t hash = 0;     ///< of `svg`: equal art in two packages is rasterised once
    bool fromOutside = false; ///< came from the network, so its drawing may take longer than it should
};

struct Pose {
    Point offset;
    double rotation = 0;
    Point scale{1, 1};
    Point skew;
    double alpha = 1;

    Matrix about(Point pivot) const;
    bool operator==(const Pose&) const = default;
};

struct Key {
    int frame = 1;
    Pose pose;
    Easing easing = Easing::smooth; ///< of the motion that arrives here
};

struct FrameRange {
    int first = 1;
    int last = 1;
};

struct Label {
    std::string name;
    int frame = 1;
};

enum class Playback { still, once, loop };

/// What the art says of one element of the tree; `docs/art-format.md` explains each field.
struct Definition {
    static constexpr int noDrawing = -1;

    std::string name; ///< empty for a group that is only art
    Matrix transform;
    double alpha = 1;
    Point pivot;
    Polygon area;
    Polygon mask;
    Input input = Input::on;
    bool button = false;
    bool hidden = false;
    /// A backdrop that dims what lies under it, and what crowns a panel (its heading, its close disc): a
    /// crest is not painted under a later backdrop, so that panels stacked show one heading and one ✕.
    bool dims = false;
    bool crest = false;

    // Its part in the timeline around it.
    std::vector<FrameRange> shown; ///< empty: every frame
    std::vector<Key> keys;         ///< in order of frame

    // Its own timeline. Without one, its children follow the timeline around it.
    int frames = 0;
    std::vector<Label> labels; ///< in order of frame
    Playback playback = Playback::still;

    // What it shows, from the bottom up.
    int drawing = noDrawing;
    std::optional<TextStyle> text;
    std::vector<Definition> children;

    bool hasTimeline() const { return frames > 0; }
    bool shownAt(int frame) const;
    Pose poseAt(int frame) const;
    std::optional<int> frameOf(std::string_view label) const;
};

/// One text in every language, in the order of `languages`.
using Translations = std::array<std::string, languages.size()>;

struct PackageContent {
    std::map<std::string, Definition, std::less<>> classes;
    std::vector<Drawing> drawings;
    std::map<std::string, Translations, std::less<>> texts;
    std::map<std::string, std::shared_ptr<const std::string>, std::less<>> sounds;

    /// Null for a definition that has none.
    const Drawing* drawingOf(const Definition& definition) const;
};

} // namespace qm

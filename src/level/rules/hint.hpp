#pragma once

#include "level/rules/condition.hpp"

#include <vector>

namespace qm {

struct HintRule;
/// The first rule that holds and has something to show decides.
using HintTable = std::vector<HintRule>;

/// What the hint button shows. Made by the functions below.
struct Hint {
    enum class Kind { freeMark, backMark, notice, spotHere, spotInScene, item, picture, scan, table };

    /// The same under another id, for hints that are bought together.
    Hint paidAs(int otherId) const;
    /// For an item, a scan mark or the back mark: the view changes first, even if the hint is not bought.
    Hint from(std::string_view otherView) const;
    /// For an item: asked for in an inner view, it marks the close button, and follows when that is tapped.
    Hint deferred() const;

    Kind kind{};
    int id = 0;            ///< with the level's number, the key under which it is bought
    int number = 0;        ///< of the spot or the item
    std::string_view name; ///< of the clip to mark, or of the picture
    std::string_view view;
    bool waitsForClose = false;
    HintTable rules;
};

struct HintRule {
    Condition when;
    Hint hint;
};

// Free hints.

/// A glow on a clip of the view.
Hint freeMark(std::string_view clip);
/// A glow on the back or close button, or on a scene's `wayOut`.
Hint backMark();
/// A word that there is no hint here.
Hint noHintNotice();

// Hints that cost a coin the first time.

/// Goes to the scene of the close-up with this `spot` number, and marks its hot spot.
Hint glowOnSpot(int spot);
/// The same for a spot that is no close-up's.
Hint glowOnSpot(int spot, std::string_view scene, std::string_view clip);
/// Marks the item in the strip; where the view awaits it, a hand carries it there. Its id is 100 + item.
Hint useItem(int item);
/// Opens the hint panel on the picture and the words called `name`.
Hint picture(int id, std::string_view name);
/// Marks the first hot spot on show, by `spot` number, that is not `seen`. A visit makes it free too.
/// With no such spot the next rule is tried.
Hint scanSpots();
/// Marks a clip of the view, and is paid for as the scan's hints are.
Hint scanMark(int spot, std::string_view clip);

/// A table within a table. If none of its rules decides, the next of the outer table is tried.
Hint firstOf(HintTable rules);
/// One table after another, for chains of steps that several views share.
HintTable operator+(HintTable first, const HintTable& second);

} // namespace qm

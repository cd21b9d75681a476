#pragma once

#include "level/rules/action.hpp"
#include "level/rules/board.hpp"

#include <optional>
#include <variant>
#include <vector>

namespace qm {

// What an object can wait for at one of its labels. Each is a step; all but `OfferItem` then play the
// object on to its next label, with input off. A `part` is a child's name, or empty for the object itself.

/// What a drop says that comes before its time, where neither the drop nor the view has words of its own.
inline constexpr std::string_view notYet = "not_yet";

/// An item dropped on it.
struct AwaitDrop {
    Step step;
    int item = 0;
    Cue sound;
    std::string_view part;
    int orItem = 0;         ///< another item that does as well
    bool keepsItem = false; ///< the item stays in the strip, until its `usedUp` holds
    Condition when;
    /// What the item says, dropped here before an earlier label is done or while `when` does not hold.
    /// Empty: what a tap here says, or else `notYet`.
    std::string_view early;

    /// Whether the item is the one that it waits for, or the other that does as well.
    bool fits(int dropped) const { return dropped == item || dropped == orItem; }
};

/// A tap.
struct AwaitTap {
    Step step;
    Cue sound = clickSound;
    std::string_view part;
    Condition when;
};

/// Nothing but a condition: it plays on by itself.
struct PlayOn {
    Step step;
    Condition when;
    Cue sound;
};

/// A tap on a part, which flies into the strip as an item. The step is done when it lands.
struct OfferItem {
    Step step;
    int item = 0;
    std::string_view part;
    Cue sound = "collect";
};

/// What a lock or a mechanism says while its clue does not hold: on coming to rest at its label, and at
/// each try. Empty where the art shows that it cannot work yet.
inline constexpr std::string_view findTheClue = "find_clue";

/// The right frames on the displays `a1`, `a2`..., which the buttons `n1`, `n2`... turn, and a tap on
/// `lock1`, which is the object's child or else the view's.
struct CodeLock {
    static constexpr int openFrame = 2; ///< of `lock1`

    Step step;
    std::vector<int> answer;
    Cue sound;
    Condition clue; ///< until it holds, a tap on `lock1` says `waiting`, whatever the code
    std::string_view wrongCode = "wrong_code";
    std::string_view waiting = findTheClue;
};

/// A board of the level's own, played on the object.
struct Mechanism {
    Step step;
    BoardMaker board;
    Cue sound;
    Condition clue; ///< until it holds, the board is laid out but takes no moves, and a tap says `waiting`
    std::string_view waiting = findTheClue;
};

/// One row of an object's table. An `Action` runs each time the object comes to rest at the label.
struct ObjectRule {
    std::string_view label;
    std::variant<AwaitDrop, AwaitTap, PlayOn, OfferItem, CodeLock, Mechanism, Action> what;

    /// Nothing for an `Action`.
    std::optional<Step> step() const;
};

/// A clip that goes through the labels `a1`, `a2`... It rests at the first that has a step still to do, or
/// else at its last; a clip without labels is always at `a1`.
struct SceneObject {
    std::string_view name;
    std::vector<ObjectRule> rules;

    /// The label at which `clip`, being this object or a copy with fewer labels, now rests.
    std::string restingLabel(const Level& level, const Clip& clip) const;
    /// Hides the parts whose items have been taken, and shows an opened lock's button as open.
    void showDeeds(const Level& level, const Clip& clip) const;
};

/// An object that is nothing but an item lying there.
SceneObject pickUp(std::string_view name, Step step, int item);

/// Whether every step of the object is done.
Condition finished(const SceneObject& object);

/// Shows the view's clip of the same name in the object's state. It takes no taps and does nothing.
Look copyOf(const SceneObject& object);

} // namespace qm

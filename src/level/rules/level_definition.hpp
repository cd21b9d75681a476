#pragma once

#include "level/rules/hint.hpp"
#include "level/rules/scene_object.hpp"

#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

namespace qm {

struct Item {
    int id = 0;                 ///< its frame of the class `items`; below 30
    std::string_view name;      ///< its caption is the text `item_NAME`
    std::string_view innerView; ///< what a press opens; an item without one is dragged
    /// Once this holds the item leaves the strip, though not before its own inner view has been closed.
    Condition usedUp = never;
    bool heldAtStart = false;
    /// Once this holds the strip shows the item at this other frame of `items`: a box that has been opened.
    Condition changed = never;
    int changedPicture = 0;
};

/// A message for a tap on a clip or on any of its children. A hot spot's shows over the view that it opens.
struct TapMessage {
    std::string_view clip;
    Condition when;
    std::string_view message;
};

/// Where the words of a puzzle's rules stand, when they have no picture: in a band under the board; in one
/// over it, for a board whose lower part holds what they speak of; or in a narrow one along the bottom
/// edge, which hides the least of a board that fills the view.
enum class RulesBand { low, high, bottom };

/// What makes a view a puzzle view, with skip, reset and hint buttons.
struct Puzzle {
    std::string_view clip;
    BoardMaker board;
    Step solved;
    std::string_view returnTo;
    int videoID1 = 1;                   ///< with the level's number, the key under which a skip is bought
    std::string_view rules;             ///< the name of the free hint
    std::string_view reward = "zoom10"; ///< the clip that plays at `a2`
    /// Whether the counter goes one higher as the reward starts, and one more on the way to `returnTo`.
    bool countsReward = true;
    Cue resetSound = clickSound;
    RulesBand rulesBand = RulesBand::low; ///< where the words of `rules` stand
};

/// A label of the level clip. Scenes are named `main...` and inner views `iner...`.
struct View {
    std::string_view label;
    std::string_view back;  ///< where the back button leads; without it there is none
    int spot = 0;           ///< its number for hints and visits, if its hot spot has one
    Condition seen = never; ///< once this holds, the scan passes over its hot spot
    bool recorded = true;   ///< whether play can resume here; it never does in an inner view

    std::vector<SceneObject> objects;
    std::vector<Look> looks;
    std::vector<TapMessage> messages;
    std::vector<Action> onEnter;
    std::optional<Puzzle> puzzle;

    HintTable hints;
    std::string_view wayOut; ///< the clip of a scene that `backMark` marks

    bool isScene() const { return label.starts_with("main"); }
    bool isInner() const { return label.starts_with("iner"); }
    bool isResumable() const { return recorded && !isInner(); }
};

/// The views of a level that is written in parts, one part after the other.
std::vector<View> joined(std::initializer_list<std::vector<View>> parts);

struct Milestones {
    std::vector<Condition> each;
    double percentEach = 0;
    Condition complete = never; ///< shows 100, whatever the sum
};

/// How a puzzle is skipped.
enum class SkipRoute {
    standard,
    free,           ///< confirmed, but neither charged nor recorded
    skipThisPuzzle, ///< with the buttons `PuzzleBase` and `btnskip`, and paid through `skippuzzlefun`
    shopPopup,      ///< confirmed on the shop's popup; a skip bought before is granted without a word
};

/// The small ways in which levels differ in what they all do.
struct Habits {
    SkipRoute skip = SkipRoute::standard;
    /// Otherwise the progress bar moves only when a scene is entered.
    bool progressFollowsItems = false;
    /// The buttons `main1` up to this number take a message off the screen.
    int scenesHidingMessage = 5;
    bool releaseHidesMarks = false;
    bool scrollingHidesMarks = false;
    /// A skipped puzzle shows its solved picture and hands on, without playing its reward.
    bool skipPassesOverReward = false;
    std::string_view soundSuffix; ///< if it is not "_" and the level's number
};

/// The view in which a fresh game begins.
inline constexpr std::string_view firstScene = "main1";
/// The view that the objectives button opens, and that most levels end in.
inline constexpr std::string_view objectivesView = "zoom45";

/// All that the framework knows of a level. Every name in it must last for good, as literals do.
struct LevelDefinition {
    int number = 0;
    std::vector<Item> items;
    std::vector<View> views;
    /// The stories that its views tell besides those that every level has, so that their pages are ready.
    std::vector<Story> stories;
    Milestones milestones;
    /// The seconds up to which three, two and one star are won.
    std::array<int, 3> starLimits{300, 600, 900};
    /// While this does not hold, the objectives button changes no view.
    Condition objectivesOpen;
    /// The order, by item, in which the item hints that wait for an inner view to close are then asked for.
    /// Those of other items follow in the order in which they were asked for.
    std::vector<int> deferredHintOrder;
    Habits habits;

    /// Runs when play has begun or resumed, in its first view.
    Action onPlayStart;
    /// Runs when an item has landed in the strip.
    Action onItemLanded;

    /// These give null for what the level does not have.
    const View* findView(std::string_view label) const;
    const View* findSpot(int spot) const;
    const Item* findItem(int id) const;
};

} // namespace qm

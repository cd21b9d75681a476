#pragma once

#include "level/rules/counter.hpp"
#include "level/rules/cue.hpp"
#include "platform/display/clip.hpp"
#include "platform/record/value.hpp"

#include <functional>
#include <string>

namespace qm {

class GatedTimers;
class Timers;

/// How Wren looks beside a message: puzzled by what stands in the way, or glad of good news.
enum class Mood { puzzled, glad };

/// A paged story: a class of the level's package, and the flag that is set once it has been read.
struct Story {
    std::string_view name;
    Counter flag;
    Duration linger{}; ///< how long its last page stays once the flag is set
};

inline constexpr Story starttext{"starttext", {"puzzlesolved1"}};
inline constexpr Story midtext{"midtext", {"puzzlesolved3"}, 300ms};
/// Completes the level when it has been read.
inline constexpr Story endtext{"endtext", {"puzzlesolved2"}, 300ms};

/// The level in play, as its own code sees it. It outlives every clip, timer and board of its views, so
/// their callbacks may keep a reference to it.
class Level {
public:
    // Progress.

    /// A flag reads as 0 or 1.
    virtual int operator[](Counter counter) const = 0;
    bool isDone(Step step) const { return (*this)[step.counter] >= step.value; }
    /// Does the step, never lowering its counter, and brings the view into line.
    virtual void advance(Step step) = 0;
    /// For saved state that is no counter.
    virtual Record record() const = 0;
    virtual bool isHeld(int item) const = 0;
    /// Brings the progress bar up to date, as entering a scene does.
    virtual void showProgress() = 0;

    // The view.

    virtual std::string_view view() const = 0;
    /// The view from which the last inner view was opened.
    virtual std::string_view lastFrame() const = 0;
    /// The view's clips are this one's children.
    virtual Clip gameMc() const = 0;
    /// Does nothing for the view that is shown.
    virtual void goTo(std::string_view view) = 0;
    /// Lays a class of the level's package over everything until it is removed or the view is left.
    virtual Clip overlay(std::string_view className) = 0;
    /// Shows the story from its first page, unless it has been read.
    virtual void tell(const Story& story) = 0;
    /// Goes to the level-complete screen.
    virtual void complete() = 0;
    /// Takes the energy that a final animation costs, once for each level.
    virtual void Energy_Countde1() = 0;

    // Telling the player.

    virtual void playsound(const Cue& cue) = 0;
    virtual void stopMusic() = 0;
    /// Shows the text `message_NAME` for two seconds, with Wren's face in that mood.
    virtual void Mcfun(std::string_view name, Mood mood = Mood::puzzled) = 0;
    /// Hides every hint mark.
    virtual void GlowVisFalseFun() = 0;

    // Time. What either of these has started ends when the view is left.

    virtual Timers& timers() = 0;
    /// For waits and motions during which the player can do nothing.
    virtual GatedTimers& gated() = 0;

protected:
    ~Level() = default;
};

} // namespace qm

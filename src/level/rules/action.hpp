#pragma once

#include "level/rules/condition.hpp"
#include "level/rules/level.hpp"

#include <functional>
#include <vector>

namespace qm {

/// Something that a level does at a moment which its tables name: one of the following, or plain code.
using Action = std::function<void(Level&)>;

Action say(std::string_view message, Mood mood = Mood::puzzled);
Action goTo(std::string_view view);
Action advance(Step step);
Action tell(const Story& story);
Action onlyIf(Condition condition, Action action);
/// Does the step and then the action, unless the step is done already.
Action once(Step step, Action action);
/// Stops the music, plays the clip `finalanim` to the sound "scong", and completes the level.
Action finalAnimation();

/// Brings a clip of the view into line with the level's progress. A view's looks are applied in order when
/// it is entered and after every change. A child that its parent's frame does not hold is passed over.
struct Look {
    Action apply;
};

Look shownWhile(Condition condition, std::string_view clip);
Look hiddenOnce(Condition condition, std::string_view clip);
/// Of several that hold for one clip, the last wins.
Look frameOnce(Condition condition, std::string_view clip, FrameRef frame);
/// For a clip whose art loops.
Look playingOnce(Condition condition, std::string_view clip);

} // namespace qm

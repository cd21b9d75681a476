#pragma once

#include "level/rules/scene_object.hpp"

#include <memory>
#include <string>
#include <vector>

namespace qm {

class Play;

/// A scene object in the view that is shown: rests at the label that the record calls for, waits there for
/// what its table says, and plays on when that comes.
class LiveObject {
public:
    LiveObject(Play& play, const SceneObject& object, GatedTimers& gated);

    /// Jumps over what is done, and listens for what is not. Does nothing while the object moves.
    void pose();
    /// Plays on if it may do so by itself; otherwise runs the label's actions, once for each arrival.
    void act();
    /// Stops listening, and ends its board.
    void disarm();

    /// The rule that would take the item now, or null.
    const AwaitDrop* awaitedDrop(int item) const;
    /// The rule that will take the item, but not now: at a later label, or once its `when` holds; or null.
    const AwaitDrop* laterDrop(int item) const;
    /// Does the step at once, so that no interruption can lose it, and after `pause` shows it.
    void perform(Step step, const Cue& sound, Duration pause = {});
    Clip part(std::string_view name) const { return name.empty() ? clip_ : clip_[name]; }

private:
    /// The rules of this kind, at the label where the object rests, that are still to do.
    template <class Rule>
    std::vector<const Rule*> open() const;

    void arm();
    void listen(const Clip& target, std::function<void()> listener);
    void take(const OfferItem& offer);
    /// Says the message, unless the clue holds or there is none.
    void sayWaiting(const Condition& clue, std::string_view message);
    void startBoard(const BoardMaker& make, Step step, const Cue& sound);

    Play& play_;
    const SceneObject& object_;
    GatedTimers& gated_;
    Clip clip_;
    std::string label_; ///< where it rests, armed; empty while it does not
    bool moving_ = false;
    bool justArrived_ = false;
    std::vector<Clip> listening_;
    std::shared_ptr<Board> board_;
    const Mechanism* waiting_ = nullptr; ///< whose board is stopped until its clue holds
};

} // namespace qm

#pragma once

#include "level/rules/level_definition.hpp"

#include <memory>

namespace qm {

class LiveObject;
class Play;
class PuzzleRun;

/// One visit to a view: carries out its tables, and owns all that must end when it is left.
class ShownView {
public:
    /// The level clip must stand at the view's label.
    ShownView(Play& play, const View& shown);
    ~ShownView();

    void enter();
    /// Poses objects and looks by the record; then, if nothing moves, lets the objects act.
    void refresh();
    void end();

    /// The clip on which the item can be dropped now, if any.
    Clip dropTarget(int item) const;
    /// Carries out the first drop that the item fits with these bounds, and gives its rule; or null, after
    /// answering a drop on something that will take the item but not now (`answerEarlyDrop`).
    const AwaitDrop* offerDrop(int item, const Rect& bounds);

    const View& view;
    Timers timers;
    GatedTimers gated;

private:
    void pose();
    /// A hot spot whose close-up awaits the item opens that close-up; an object here that awaits it at a
    /// later label, or once its `when` holds, says so. An item that nothing here will take stays silent.
    void answerEarlyDrop(int item, const Rect& bounds);

    Play& play_;
    std::vector<std::unique_ptr<LiveObject>> objects_;
    std::unique_ptr<PuzzleRun> puzzle_;
    // The level's code, which a refresh runs, may ask for another refresh or leave the view.
    bool refreshing_ = false;
    bool stale_ = false;
    bool ended_ = false;
};

} // namespace qm

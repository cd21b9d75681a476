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
    /// Carries out the first drop that the item fits with these bounds, and gives its rule; or null.
    const AwaitDrop* offerDrop(int item, const Rect& bounds);

    const View& view;
    Timers timers;
    GatedTimers gated;

private:
    void pose();

    Play& play_;
    std::vector<std::unique_ptr<LiveObject>> objects_;
    std::unique_ptr<PuzzleRun> puzzle_;
    // The level's code, which a refresh runs, may ask for another refresh or leave the view.
    bool refreshing_ = false;
    bool stale_ = false;
    bool ended_ = false;
};

} // namespace qm

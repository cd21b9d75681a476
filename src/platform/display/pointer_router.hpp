#pragma once

#include "platform/display/clip.hpp"

#include <vector>

namespace qm {

struct StageState;

/// Turns the host's pointer events into events on clips.
class PointerRouter {
public:
    explicit PointerRouter(StageState& stage) : stage_(stage) {}

    void move(Point position);
    void press(Point position);
    void release(Point position);
    void cancel();

    void startDrag(const Clip& clip);
    void stopDrag(const Clip& clip);

    Point position() const { return position_; }
    /// The clip that follows the pointer, if any.
    Clip dragged() const { return dragged_; }
    Clip clipAt(Point position) const;
    bool wantsHandCursor() const;
    /// Whether this is a button that is being held down.
    bool holdsDown(const Node& node) const;

private:
    using Chain = std::vector<Clip>; ///< a clip and its parents, innermost first

    Chain chainAt(Point position) const;
    Chain endPress();
    void deliver(Pointer kind, const Chain& chain);

    StageState& stage_;
    Point position_;
    Chain pressed_;
    Clip dragged_;
    Point dragOffset_;
};

} // namespace qm

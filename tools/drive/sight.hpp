#pragma once

#include "platform/display/stage.hpp"

// What a player can see of the stage, and where a finger would have to go.

namespace qm::drive {

/// The visible clips below `root`: the shallow ones first, and among equals the topmost.
std::vector<Clip> visibleClips(const Clip& root);
/// The first of those whose path ends in these dotted names, if any.
Clip findVisible(const Clip& root, std::string_view names);
/// The same, but throws `Failure` if there is none.
Clip requireVisible(const Clip& root, std::string_view names);
bool isWithin(Clip clip, const Clip& ancestor);

/// The point nearest to its middle at which the clip itself, or failing that one of its children, would
/// receive the pointer.
std::optional<Point> reach(const Stage& stage, const Clip& clip);
/// The same, but throws a `Failure` that says what is in the way.
Point requireReach(const Stage& stage, const Clip& clip);

/// Whether a tap on it leads to another view: a hot spot, a scene button, back or close.
bool isWayOut(const Clip& clip);
/// Whether it is a way out, shows the hand or listens for a tap.
bool answersTap(const Clip& clip);
/// The innermost target under the point: a clip that answers taps, or else an object of the view.
Clip targetAt(const Stage& stage, Point point);
/// The targets that a tap can reach.
std::vector<Clip> targets(const Stage& stage);

} // namespace qm::drive

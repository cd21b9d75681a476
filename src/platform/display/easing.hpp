#pragma once

#include "platform/display/geometry.hpp"

namespace qm {

enum class Easing {
    smooth, ///< gathers speed, then slows
    linear,
    in,   ///< gathers speed, like a fall
    out,  ///< slows to a rest
    back, ///< overshoots a little
    hold  ///< waits, then jumps
};

/// How far a motion has come, from 0 to 1, when `t` of its time has passed.
constexpr double ease(Easing easing, double t) {
    const double left = 1 - t;
    switch (easing) {
    case Easing::smooth: return t * t * (3 - 2 * t);
    case Easing::linear: return t;
    case Easing::in: return t * t;
    case Easing::out: return 1 - left * left;
    case Easing::back: return 1 - left * left * (2.7 * left - 1.7);
    case Easing::hold: return t < 1 ? 0 : 1;
    }
    return t;
}

constexpr double mix(double from, double to, double share) {
    return share == 1 ? to : from + (to - from) * share;
}

constexpr Point mix(Point from, Point to, double share) {
    return {mix(from.x, to.x, share), mix(from.y, to.y, share)};
}

} // namespace qm

#pragma once

#include "platform/display/geometry.hpp"

#include <functional>

namespace qm {

class Stage;

/// Work for the drawing libraries alone, by which to judge the renderer's figures on any machine.
struct Yardsticks {
    std::function<void()> rasteriseAsOnePicture; ///< all the drawings on the stage
    std::function<void()> compositeSixtySprites; ///< over one backdrop
};

/// On a screen of that size, which the stage fills.
Yardsticks yardsticksFor(const Stage& scene, const Rect& screen);

} // namespace qm

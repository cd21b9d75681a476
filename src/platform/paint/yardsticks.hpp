#pragma once

#include <functional>

namespace qm {

class Stage;

/// Work for the drawing libraries alone, by which to judge the renderer's figures on any machine.
struct Yardsticks {
    std::function<void()> rasteriseAsOnePicture; ///< all the drawings on the stage
    std::function<void()> compositeSixtySprites; ///< over one backdrop
};

Yardsticks yardsticksFor(const Stage& scene);

} // namespace qm

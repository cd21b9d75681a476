#pragma once

#include "level/rules.hpp"
#include "levels/level09/progress.hpp"

namespace qm::level09 {

/// Each of these is a scene with its close-ups and its puzzle view.
std::vector<View> porchViews();
std::vector<View> livingRoomViews();

/// The inner views.
std::vector<View> itemViews();

/// The hints that lead to the sampler, unfolded.
HintTable toTheSampler();

} // namespace qm::level09

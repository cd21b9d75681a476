#pragma once

#include "level/rules.hpp"
#include "levels/level11/progress.hpp"

namespace qm::level11 {

// Each scene with its close-ups.
std::vector<View> campViews();
std::vector<View> riverViews();
std::vector<View> lookoutViews();

std::vector<View> innerViews();
std::vector<View> puzzleViews();

} // namespace qm::level11

#pragma once

#include "level/rules.hpp"

namespace qm::level12 {

/// Told on the first entry of the back room.
inline constexpr Story starttext2{"starttext2", {"puzzlesolved4"}};

/// Each room gives its scene, its close-ups and puzzles, and the inner view of the paper found in it.
std::vector<View> foyerViews();
std::vector<View> hallViews();
std::vector<View> backRoomViews();

/// The key box opens without the notepad's last page, and then the notepad is gone.
Condition notepadUnread();
/// Hints for the way to the key, and on to the screwdriver, with which most other chains begin.
HintTable toTheKey();
HintTable toTheScrewdriver();

} // namespace qm::level12

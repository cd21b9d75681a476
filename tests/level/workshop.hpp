#pragma once

#include "level/rules.hpp"

/// A level that uses all of the vocabulary; its art is in workshop/.
namespace qm::workshop {

enum ItemId { note = 1, pouch, nail1, nail2, nail3, nail4, nail5, oil, key };

inline constexpr Counter chestSteps{"puzzle1"}; // 1 lid up, 2 lock open, 3 oil taken
inline constexpr Counter keyTaken{"puzzle1A"};
inline constexpr Counter noteRead{"ipuzzle1"};
inline constexpr Counter doorSteps{"puzzle2"}; // 1 oiled, 2 unlocked
inline constexpr Counter safeSteps{"puzzle3"}; // 1 tapped, 2 to 4 the puzzle
inline constexpr Counter safeOpened{"puzzle41"};

LevelDefinition definition();

} // namespace qm::workshop

#pragma once

// What the code of a level that does not come with the game has besides. docs/publishing.md explains it.

#include <cstdint>

namespace qm {

struct LevelDefinition;

/// The game runs only code that was compiled against the same version. Raise it with any change to a type
/// or an inline function that "level/rules.hpp" or "levels/puzzles/" brings in.
inline constexpr std::uint32_t levelInterfaceVersion = 1;

/// The one function that the game looks for in such code. It fills in an empty definition.
extern "C" void quillmoorDefineLevel(LevelDefinition& level);

} // namespace qm

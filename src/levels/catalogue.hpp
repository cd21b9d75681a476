#pragma once

namespace qm {

struct LevelDefinition;

/// The rules of a level that comes with the game, or null. Every directory `levelNN` here is one.
const LevelDefinition* findLevel(int number);

} // namespace qm

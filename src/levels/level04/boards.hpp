#pragma once

#include "level/rules/board.hpp"

namespace qm::level04 {

/// The gate's dial.
BoardMaker dialBoard();
/// The locker's sliding tiles.
BoardMaker ringBoard();
/// The tackle box's two rows of tiles.
BoardMaker pikeBoard();

} // namespace qm::level04

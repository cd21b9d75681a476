#pragma once

#include "level/rules/board.hpp"

namespace qm::level09 {

inline void showSelected(const Clip& part, bool selected, const Glow& glow = selectionGlow) {
    part.setGlow(selected ? std::optional(glow) : std::nullopt);
}

/// For the dots of a figure and the halts of a track, of which one holds the pen or the engine.
inline void showMarker(const Clip& node, bool isHere) {
    node.gotoAndStop(isHere ? 2 : 1);
}

} // namespace qm::level09

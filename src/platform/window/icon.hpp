#pragma once

#include <string_view>

namespace qm {

/// The SVG of the game's icon, as it is installed for the desktop.
extern const std::string_view gameIcon;

} // namespace qm

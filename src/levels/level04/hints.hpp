#pragma once

#include "level/rules/hint.hpp"

namespace qm::level04 {

/// The hint table of the view with this label; empty if it has no hints.
HintTable hintsFor(std::string_view view);

} // namespace qm::level04

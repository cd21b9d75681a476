#pragma once

#include <string_view>

// The SVG of the art format: every element and attribute that a drawing may hold. The packer takes no
// other from the art, so these are all that it ever writes, and art that comes from outside is held to
// them too.

namespace qm::pack {

bool isArtElement(std::string_view tag);
/// Of those, the ones that the packer writes into a drawing.
bool isPackedElement(std::string_view tag);
/// Of the SVG attributes; our own `clip:` ones and the names of namespaces are no part of a drawing.
bool isArtAttribute(std::string_view name);

} // namespace qm::pack

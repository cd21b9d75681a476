#pragma once

#include "platform/pack/element.hpp"

namespace qm::pack {

/// Turns `opacity` into `fill-opacity` or `stroke-opacity` wherever that paints the same pixels: on a shape
/// that has a fill or a stroke but not both, and on a group that holds nothing but one such shape. The
/// library that draws the art paints anything with an opacity of its own alone on a transparent sheet the
/// size of the whole picture, and lays the sheet over the rest; a backdrop asked for hundreds of them.
/// `inherited` holds what the element takes from around it; of it, only the painting matters.
void foldOpacityIntoPaint(Element& element, const Attributes& inherited);

} // namespace qm::pack

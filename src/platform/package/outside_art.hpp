#pragma once

#include "platform/package/definition.hpp"

namespace qm {

/// Holds art that comes from outside the game to what our own packer writes: only the elements and
/// attributes of the art format, references within the drawing, and sizes, counts and filters that are
/// bounded. Each drawing is written afresh from what was checked, so that the library reads nothing else,
/// and is marked as from outside. Throws `PackageError`.
void admitOutsideArt(PackageContent& content);

} // namespace qm

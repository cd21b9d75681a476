#pragma once

#include "platform/package/definition.hpp"

namespace qm {

// A package on disk is a zip archive of "package.json" (see `manifest.hpp`) and "sounds/NAME.ogg".

/// Throws `PackageError`.
PackageContent readArchive(std::string_view bytes);
/// The same content always gives the same bytes.
std::string writeArchive(const PackageContent& content);

} // namespace qm

#pragma once

#include "platform/package/definition.hpp"

namespace qm {

// The manifest is the JSON form of a package's classes, drawings and texts.

/// Trusts nothing: what it returns can be shown and played without further checks. Throws `PackageError`.
PackageContent readManifest(std::string_view text);
std::string writeManifest(const PackageContent& content);

} // namespace qm

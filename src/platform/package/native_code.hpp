#pragma once

#include <string_view>

namespace qm {

/// Links a shared library into this process for good, which runs its initialisers, and gives the address
/// of `symbol`. The bytes never touch the disk, where they could change after having been verified.
/// Throws `PackageError`.
void* linkCode(std::string_view library, const char* symbol);

} // namespace qm

#pragma once

#include "platform/package/package.hpp"

#include <filesystem>

/// Turns the sources that `docs/art-format.md` describes into packages. A mistake in them is thrown as a
/// `std::runtime_error` that gives its file and line.
namespace qm::pack {

struct Sources {
    std::filesystem::path package; ///< its directory
    std::filesystem::path kit;
    std::filesystem::path sounds; ///< where the build has put "PACKAGE/NAME.ogg" and "kit/NAME.ogg"
};

struct Packed {
    std::string archive;
    std::vector<std::filesystem::path> filesRead;
};

Packed packDirectory(const Sources& sources);

/// One file, or with an id one element of it, as a class; with its package's texts and without sounds.
Symbol compileDrawing(const Sources& sources, const std::filesystem::path& file, const std::string& id = {});

} // namespace qm::pack

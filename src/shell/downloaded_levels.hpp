#pragma once

#include "platform/package/signed_package.hpp"

#include <map>
#include <memory>

namespace qm {

struct LevelDefinition;

/// The code of the levels that are fetched. None of it runs unless the publisher has signed it for that
/// very level and for this game's interface. Both operations throw `PackageError`.
class DownloadedLevels {
public:
    explicit DownloadedLevels(std::string levelKey) : levelKey_(std::move(levelKey)) {}

    /// Verifies a download and gives the archive of its art.
    std::string admit(int level, std::string_view download);
    /// Links the code of the download last admitted, and gives its rules.
    const LevelDefinition& rules();

private:
    std::string levelKey_;
    SignedPackage admitted_;
    /// By their code, which cannot be unlinked: a replay must not add another copy.
    std::map<std::string, std::shared_ptr<LevelDefinition>> linked_;
};

} // namespace qm

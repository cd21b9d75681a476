#include "shell/downloaded_levels.hpp"

#include "level/downloadable.hpp"
#include "level/rules/level_definition.hpp"
#include "platform/package/native_code.hpp"
#include "platform/package/package.hpp"

#include <utility>

namespace qm {

std::string DownloadedLevels::admit(int level, std::string_view download) {
    SignedPackage package = verify(download, levelKey_);
    if (std::cmp_not_equal(package.number, level))
        throw PackageError("it is signed as level " + std::to_string(package.number));
    if (package.interfaceVersion != levelInterfaceVersion)
        throw PackageError("it is made for another version of the game");
    admitted_ = std::move(package);
    return std::move(admitted_.archive);
}

const LevelDefinition& DownloadedLevels::rules() {
    std::shared_ptr<LevelDefinition>& level = linked_[admitted_.code];
    if (!level) {
        void* entry = linkCode(admitted_.code, "quillmoorDefineLevel");
        level = std::make_shared<LevelDefinition>();
        reinterpret_cast<decltype(&quillmoorDefineLevel)>(entry)(*level);
    }
    if (std::cmp_not_equal(level->number, admitted_.number))
        throw PackageError("its code is that of level " + std::to_string(level->number));
    return *level;
}

} // namespace qm

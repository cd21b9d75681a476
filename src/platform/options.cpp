#include "platform/options.hpp"

#include "platform/network/percent_encoding.hpp"

#include <cstdlib>
#include <stdexcept>

namespace qm {
namespace {

namespace fs = std::filesystem;

fs::path environmentPath(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

fs::path userDataDirectory() {
    // The XDG convention has a relative path ignored.
    if (fs::path data = environmentPath("XDG_DATA_HOME"); data.is_absolute())
        return data;
    if (const fs::path home = environmentPath("HOME"); !home.empty())
        return home / ".local/share";
    throw std::runtime_error("there is no home directory to keep the saves in: name one with --storage");
}

/// Beside the program in a build directory; under share/ once installed.
fs::path ownPackages() {
    const fs::path place = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = place.parent_path() / "share/quillmoor/packages";
    return !fs::exists(place / "packages") && fs::exists(installed) ? installed : place / "packages";
}

std::string fileAddress(const fs::path& path) {
    return "file://" + percentEncoded(fs::absolute(path).string(), "/");
}

} // namespace

void completePaths(Options& options) {
    if (options.storage.empty())
        options.storage = userDataDirectory() / "quillmoor";
    if (options.cloudDir.empty())
        options.cloudDir = options.storage / "cloud";
    if (options.packages.empty())
        options.packages = ownPackages();
    if (options.links.walkthroughs.empty())
        options.links.walkthroughs = fileAddress(options.packages / "walkthroughs/");
}

} // namespace qm

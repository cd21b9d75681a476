#include "services/outreach/remote_lists.hpp"

#include <cstdint>
#include <cstdlib>

/// Any document is read as the version list and as the new-release list, and yields no link but to the
/// web or the store.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view document(reinterpret_cast<const char*>(data), size);
    const std::string latest = qm::latestVersion(document, "-(64)");
    if (qm::isOlder("1.0", latest) && qm::isOlder(latest, "1.0"))
        std::abort();

    const auto list = qm::NewReleaseList::parse(document).value_or(qm::NewReleaseList());
    for (const auto& game : list.games) {
        const std::string scheme = game.PromoURL.substr(0, game.PromoURL.find(':'));
        if (!game.PromoURL.empty() && scheme != "https" && scheme != "http" && scheme != "market")
            std::abort();
    }
    return 0;
}

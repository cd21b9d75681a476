#include "services/outreach/remote_lists.hpp"

#include "platform/xml/xml.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qm {
namespace {

constexpr std::string_view linkSchemes[] = {"https://", "http://", "market://"};

std::optional<double> decimalNumber(std::string_view text) {
    if (text.empty())
        return 0;
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, std::chars_format::fixed);
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

/// The desktop would as readily open a local file, or whatever program has claimed a scheme.
bool isWebOrStoreLink(std::string_view link) {
    return std::ranges::any_of(linkSchemes, [=](auto scheme) { return link.starts_with(scheme); }) &&
           std::ranges::none_of(link, [](unsigned char letter) { return letter <= ' '; });
}

} // namespace

bool isOlder(std::string_view version, std::string_view other) {
    const auto first = decimalNumber(version);
    const auto second = decimalNumber(other);
    return first && second && *first < *second;
}

std::string uncached(const std::string& folder, std::string_view file, Duration stamp,
                     std::string_view mark) {
    if (folder.empty())
        return {};
    return folder + std::string(file) + '?' + std::string(mark) + std::to_string(stamp / 1ms);
}

std::string latestVersion(std::string_view document, std::string_view bit) {
    const XmlElement root = parseXml(document).value_or(XmlElement());
    return root[bit == "-(32)" ? "quillmoorv7" : "quillmoorv8"].attribute("id");
}

std::optional<NewReleaseList> NewReleaseList::parse(std::string_view document) {
    const std::optional<XmlElement> root = parseXml(document);
    if (!root)
        return std::nullopt;

    NewReleaseList list{.ChangeID = (*root)["Changed"].attribute("id")};
    int slot = 0;
    for (Game& game : list.games) {
        const std::string id = "id" + std::to_string(++slot);
        game.PromoAirID = (*root)["PromoID"].attribute(id);
        if (std::string link = (*root)["NewLink"].attribute(id); isWebOrStoreLink(link))
            game.PromoURL = std::move(link);
    }
    return list;
}

} // namespace qm

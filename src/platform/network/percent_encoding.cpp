#include "platform/network/percent_encoding.hpp"

namespace qm {

std::string percentEncoded(std::string_view text, std::string_view alsoPlain) {
    constexpr std::string_view plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string encoded;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        if (plain.find(letter) != plain.npos || alsoPlain.find(letter) != alsoPlain.npos)
            encoded += letter;
        else
            encoded += {'%', hex[byte / 16], hex[byte % 16]};
    }
    return encoded;
}

} // namespace qm

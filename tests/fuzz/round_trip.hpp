#pragma once

#include "platform/record/encoding.hpp"

#include <cstdlib>

namespace qm {

/// Input is either refused or gives a value that can be saved, and read back, in both encodings. What is
/// read within limits is written within them; tight ones are where small inputs reach the edges.
inline int checkRoundTrip(Value (*decode)(std::string_view, Limits), const std::uint8_t* data,
                          std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    constexpr Limits tight{.depth = 3, .weight = 40};
    Value value;
    try {
        value = decode(input, tight);
    } catch (const EncodingError&) {
        value = {};
    }
    decodeAmf3(encodeAmf3(value, tight), tight);
    encodeJson(value, tight);
    weightOf(value, tight);

    try {
        value = decode(input, {});
    } catch (const EncodingError&) {
        return 0;
    }
    const std::string saved = encodeAmf3(value);
    if (encodeAmf3(decodeAmf3(saved)) != saved)
        std::abort();
    decodeJson(encodeJson(value));
    return 0;
}

} // namespace qm

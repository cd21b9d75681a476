#pragma once

#include "platform/record/encoding.hpp"

#include <cstdlib>

namespace qm {

/// Input is either refused or gives a value that can be saved, and read back, in both encodings.
inline int checkRoundTrip(Value (*decode)(std::string_view), const std::uint8_t* data, std::size_t size) {
    Value value;
    try {
        value = decode({reinterpret_cast<const char*>(data), size});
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

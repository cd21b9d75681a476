#pragma once

#include <cstdint>

/// What the reader and the writer of AMF 3 share.
///
/// A value is a marker and what that calls for. Counts and lengths are "U29" numbers of one to four
/// bytes. A text or an object starts with a U29 header whose lowest bit tells an inline one (1) from a
/// reference (0) to an earlier one; the bits above give its length, or its place in the table of its kind.
namespace qm::amf3 {

enum class Marker : std::uint8_t {
    undefined,
    null,
    no,
    yes,
    integer,
    number,
    text,
    xmlDocument,
    date,
    array,
    object,
    xml,
    byteArray,
    intVector,
    uintVector,
    numberVector,
    objectVector,
};

inline constexpr std::uint32_t inlineBit = 1;
// The further bits of an inline object's header, below the count of its sealed members.
inline constexpr std::uint32_t inlineTraitsBit = 2;
inline constexpr std::uint32_t externalBit = 4;
inline constexpr std::uint32_t dynamicBit = 8;

/// Integers are U29 numbers in two's complement.
inline constexpr int integerRange = 1 << 29;
inline constexpr int greatestInteger = integerRange / 2 - 1;
inline constexpr int leastInteger = -integerRange / 2;

/// The first three bytes of a U29 carry seven bits and this one, which says that more follow.
inline constexpr std::uint8_t moreBit = 0x80;

} // namespace qm::amf3

#pragma once

#include "platform/record/value.hpp"

#include <stdexcept>

namespace qm {

/// The input is malformed or truncated, or the value is cyclic, too deep or too large.
struct EncodingError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// How many lists and records may lie one within another.
inline constexpr int maxValueDepth = 64;
/// The most that a value may weigh, counting one for each element and for each byte of text. What is
/// referred to twice counts twice, so a small input cannot swell without bound.
inline constexpr std::size_t maxValueWeight = 2 << 20;

// Each throws `EncodingError`. Whatever can be decoded can be encoded again, in either form.

/// Records become anonymous dynamic objects, lists dense arrays, and whole numbers integers if they fit.
std::string encodeAmf3(const Value& value);
/// Reads exactly one value. Objects of any class, and arrays with named members, become records.
Value decodeAmf3(std::string_view bytes);

/// What JSON cannot say (an infinite number, a `Foreign`) becomes null.
std::string encodeJson(const Value& value);
Value decodeJson(std::string_view text);

} // namespace qm

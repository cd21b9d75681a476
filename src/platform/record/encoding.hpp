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

/// What one encoding or decoding holds to. A value that holds a copy of another needs a greater depth and
/// weight than that one, or what was read as the other could not be written again inside it.
struct Limits {
    int depth = maxValueDepth;
    std::size_t weight = maxValueWeight;
};

// Each throws `EncodingError`. Whatever can be decoded can be encoded again, in either form, within the
// same limits.

/// Records become anonymous dynamic objects, lists dense arrays, and whole numbers integers if they fit.
std::string encodeAmf3(const Value& value, Limits limits = {});
/// Reads exactly one value. Objects of any class, and arrays with named members, become records.
Value decodeAmf3(std::string_view bytes, Limits limits = {});

/// What JSON cannot say (an infinite number, a `Foreign`) becomes null.
std::string encodeJson(const Value& value, Limits limits = {});
Value decodeJson(std::string_view text, Limits limits = {});

/// The most that either encoder counts of the value, as they count it against `Limits::weight`. Throws
/// like them for a value that passes the limits.
std::size_t weightOf(const Value& value, Limits limits = {});
/// No value of this weight takes more characters in JSON. A number weighs one and may take 24, with a
/// comma before it and, as a member, quotes and a colon around an empty name.
constexpr std::size_t longestJson(std::size_t weight) {
    constexpr std::size_t charactersPerWeight = 28;
    return charactersPerWeight * weight;
}

} // namespace qm

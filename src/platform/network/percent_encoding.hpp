#pragma once

#include <string>
#include <string_view>

namespace qm {

/// Makes a text fit to be part of an address: every byte becomes "%XX" but ASCII letters and digits,
/// "-._~", and those in `alsoPlain`.
std::string percentEncoded(std::string_view text, std::string_view alsoPlain = {});

} // namespace qm

#pragma once

#include "platform/display/geometry.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm::drive {

/// The lines of a script, or the words of a line.
using Words = std::vector<std::string>;

Words splitWords(std::string_view line);
/// The commands of a script: its lines, trimmed, without the blank ones and the comments.
Words splitCommands(std::string_view script);
std::string joined(std::span<const std::string> words, std::string_view between = " ");

std::optional<double> toNumber(std::string_view word);
/// Throws `Failure` for anything but a whole number that is not negative.
int toCount(std::string_view word);
std::string toWords(Point point);
std::string toWords(std::span<const int> numbers);

} // namespace qm::drive

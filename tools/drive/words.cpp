#include "drive/words.hpp"

#include "drive/failure.hpp"

#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

namespace qm::drive {
namespace {

template <class Number>
std::optional<Number> parse(std::string_view word) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc{} || end != word.data() + word.size())
        return std::nullopt;
    return number;
}

} // namespace

Words splitWords(std::string_view line) {
    std::istringstream stream{std::string(line)};
    return {std::istream_iterator<std::string>(stream), {}};
}

Words splitCommands(std::string_view script) {
    Words commands;
    std::istringstream stream{std::string(script)};
    for (std::string line; std::getline(stream >> std::ws, line);)
        if (!line.starts_with('#'))
            commands.push_back(line.erase(line.find_last_not_of(" \t\r") + 1));
    return commands;
}

std::string joined(std::span<const std::string> words, std::string_view between) {
    std::string text;
    for (const std::string& word : words)
        text.append(&word == words.data() ? "" : between).append(word);
    return text;
}

std::optional<double> toNumber(std::string_view word) {
    const auto number = parse<double>(word);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

int toCount(std::string_view word) {
    const auto count = parse<int>(word);
    if (!count || *count < 0)
        throw Failure("'" + std::string(word) + "' is not a whole number");
    return *count;
}

std::string toWords(Point point) {
    std::ostringstream text;
    text << point.x << ' ' << point.y;
    return text.str();
}

std::string toWords(std::span<const int> numbers) {
    Words words;
    for (const int number : numbers)
        words.push_back(std::to_string(number));
    return joined(words);
}

} // namespace qm::drive

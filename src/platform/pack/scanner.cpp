#include "platform/pack/scanner.hpp"

#include "platform/pack/element.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace qm::pack {

void Scanner::skipSpace() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\n,"), rest_.size()));
}

void Scanner::fail(std::string_view expected) const {
    throw ValueError("expected " + std::string(expected) +
                     (rest_.empty() ? " at the end" : " before \"" + std::string(rest_) + '"'));
}

bool Scanner::atEnd() {
    skipSpace();
    return rest_.empty();
}

bool Scanner::atNumber() {
    return !atEnd() && std::string_view("0123456789.-").find(rest_.front()) != std::string_view::npos;
}

bool Scanner::accept(std::string_view token) {
    skipSpace();
    const bool found = rest_.starts_with(token);
    if (found)
        rest_.remove_prefix(token.size());
    return found;
}

void Scanner::expect(std::string_view token) {
    if (!accept(token))
        fail('"' + std::string(token) + '"');
}

void Scanner::expectEnd() {
    if (!atEnd())
        fail("nothing");
}

double Scanner::number() {
    skipSpace();
    double value = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (error != std::errc())
        fail("a number");
    rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
    return value;
}

std::vector<double> Scanner::numbers() {
    std::vector<double> values;
    while (atNumber())
        values.push_back(number());
    return values;
}

std::string Scanner::word() {
    skipSpace();
    const auto end =
        std::ranges::find_if_not(rest_, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    std::string found(rest_.begin(), end);
    if (found.empty())
        fail("a word");
    rest_.remove_prefix(found.size());
    return found;
}

double parseNumber(std::string_view text) {
    Scanner scanner(text);
    const double value = scanner.number();
    scanner.expectEnd();
    return value;
}

std::string formatNumber(double value) {
    std::array<char, 32> digits{};
    const double rounded = std::round(value * 1e4) / 1e4 + 0.0; // adding zero drops the sign of "-0"
    char* end = std::to_chars(digits.begin(), digits.end(), rounded, std::chars_format::fixed).ptr;
    return {digits.data(), end};
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    int braces = 0;
    bool quoted = false;
    for (const char c : text) {
        braces += (c == '{') - (c == '}');
        if (c == '\'')
            quoted = !quoted;
        else if (c == separator && braces == 0 && !quoted)
            pieces.emplace_back();
        else if (c != ' ' || !pieces.back().empty())
            pieces.back() += c;
    }
    for (std::string& piece : pieces)
        piece.erase(piece.find_last_not_of(' ') + 1);
    std::erase(pieces, "");
    return pieces;
}

} // namespace qm::pack

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm::pack {

/// Reads an attribute's value piece by piece, passing over spaces and commas. Throws `ValueError`.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool atEnd();
    bool atNumber();
    bool accept(std::string_view token);
    void expect(std::string_view token);
    void expectEnd();
    double number();
    /// As many as follow.
    std::vector<double> numbers();
    /// Letters, digits and underscores.
    std::string word();

private:
    void skipSpace();
    [[noreturn]] void fail(std::string_view expected) const;

    std::string_view rest_;
};

double parseNumber(std::string_view text);
/// At most four decimals, and as few as the value needs.
std::string formatNumber(double value);
/// The trimmed, non-empty pieces. A separator within braces or single quotes does not count.
std::vector<std::string> split(std::string_view text, char separator);

} // namespace qm::pack

#include "platform/pack/placeholders.hpp"

#include "platform/display/geometry.hpp"
#include "platform/pack/element.hpp"
#include "platform/pack/scanner.hpp"

#include <cmath>

namespace qm::pack {
namespace {

class Arithmetic {
public:
    Arithmetic(std::string_view text, const Variables& variables) : scanner_(text), variables_(variables) {}

    double whole() {
        const double value = sum();
        scanner_.expectEnd();
        if (!std::isfinite(value))
            throw ValueError("division by zero");
        return value;
    }

private:
    double sum() {
        double value = product();
        while (true) {
            if (scanner_.accept("+"))
                value += product();
            else if (scanner_.accept("-"))
                value -= product();
            else
                return value;
        }
    }

    double product() {
        double value = factor();
        while (true) {
            if (scanner_.accept("*"))
                value *= factor();
            else if (scanner_.accept("//"))
                value = std::floor(value / factor());
            else if (scanner_.accept("/"))
                value /= factor();
            else if (scanner_.accept("%"))
                value = remainder(value, factor());
            else
                return value;
        }
    }

    double factor() {
        if (scanner_.accept("-"))
            return -factor();
        if (scanner_.accept("("))
            return bracketed();
        if (scanner_.atNumber())
            return scanner_.number();
        const std::string name = scanner_.word();
        if (name == "sin" || name == "cos") {
            scanner_.expect("(");
            const Matrix turn = Matrix::rotation(bracketed());
            return name == "sin" ? turn.b : turn.a;
        }
        const auto variable = variables_.find(name);
        if (variable == variables_.end())
            throw ValueError("no variable \"" + name + "\" is set here");
        return parseNumber(variable->second);
    }

    double bracketed() {
        const double value = sum();
        scanner_.expect(")");
        return value;
    }

    static double remainder(double value, double divisor) {
        return value - divisor * std::floor(value / divisor);
    }

    Scanner scanner_;
    const Variables& variables_;
};

std::string evaluate(std::string_view expression, const Variables& variables) {
    if (const auto variable = variables.find(expression); variable != variables.end())
        return variable->second;
    const auto colon = expression.find(':');
    const double value = Arithmetic(expression.substr(0, colon), variables).whole();
    if (colon == expression.npos)
        return formatNumber(value);

    const auto choices = split(expression.substr(colon + 1), ' ');
    if (value < 1 || value > double(choices.size()))
        throw ValueError("the list has no entry " + formatNumber(value));
    return choices[static_cast<std::size_t>(value) - 1];
}

} // namespace

std::string fillIn(std::string_view text, const Variables& variables) {
    // Innermost first, so that a sum may hold a choice.
    std::string result(text);
    for (auto close = result.find('}'); close != result.npos; close = result.find('}')) {
        const auto open = result.rfind('{', close);
        if (open == result.npos)
            throw ValueError("\"}\" without \"{\"");
        result.replace(open, close - open + 1,
                       evaluate(result.substr(open + 1, close - open - 1), variables));
    }
    return result;
}

} // namespace qm::pack

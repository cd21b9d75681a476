#include "store/setting.hpp"

#include "platform/text/language.hpp"

namespace qm::valid {

bool flag(const Value& value) {
    return value.isBool();
}

bool text(const Value& value) {
    return value.isText();
}

bool map(const Value& value) {
    return value.isRecord();
}

bool list(const Value& value) {
    return value.isList();
}

bool languageKey(const Value& value) {
    const Language* language = findLanguage(value.asText());
    return language && language->key == value.asText();
}

bool languageNumber(const Value& value) {
    for (std::size_t number = 0; number <= languages.size(); ++number)
        if (value == std::to_string(number))
            return true;
    return value == "";
}

bool instant(const Value& value) {
    constexpr double year2200 = 7.258e12; // the system's clock counts not much further
    const double milliseconds = value.asNumber(-1);
    return milliseconds >= 0 && milliseconds <= year2200;
}

} // namespace qm::valid

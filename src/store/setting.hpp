#pragma once

#include "platform/record/value.hpp"

#include <limits>

namespace qm {

/// The check of a key that is written but never read back.
struct NotRestored {};

/// What is known of one key of the settings record.
struct Setting {
    /// Whether a saved value is fit to be taken. One that is not leaves the setting as it was.
    using Check = bool (*)(const Value&);

    constexpr Setting() = default;
    constexpr Setting(std::string_view spelling, Check check) : name(spelling), accepts(check) {}
    constexpr Setting(std::string_view spelling, NotRestored) : name(spelling), restored(false) {}

    std::string_view name;
    Check accepts = nullptr; ///< null for a key that is not restored
    /// Known without comparing `accepts` with null, which a compiler need not do in a constant expression.
    bool restored = true;
};

/// A boolean, a number or a text.
template <class T>
struct ScalarSetting : Setting {
    T initial{};
};

/// A list of level numbers (`int`) or paid-item keys (`std::string_view`), at first empty.
template <class T>
struct SetSetting : Setting {};

/// A list with a number for each level from 1 to 101, at first 0, behind an unused slot that holds "".
struct PerLevelSetting : Setting {};

/// A map, at first empty.
struct RecordSetting : Setting {};

/// The checks that the table of settings is written with.
namespace valid {

inline constexpr NotRestored notRestored;

bool flag(const Value& value);
bool text(const Value& value);
bool map(const Value& value);
/// Its elements are not checked: an odd one matches nothing, and must not cost the player the others.
bool list(const Value& value);
bool languageKey(const Value& value);
/// "", or a number from 0 to 25 as text.
bool languageNumber(const Value& value);
/// Milliseconds since the Unix epoch.
bool instant(const Value& value);

/// A number that lies in the range once its fraction is dropped.
template <int least, int most>
bool between(const Value& value) {
    const int number = value.asInt(least - 1);
    return number >= least && number <= most;
}

/// Leaves an `int` room for whatever play can add.
inline constexpr int greatestCount = std::numeric_limits<int>::max() / 2;
inline constexpr Setting::Check count = between<0, greatestCount>;
inline constexpr Setting::Check integer = between<-greatestCount, greatestCount>;

} // namespace valid

} // namespace qm

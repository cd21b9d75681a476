#pragma once

#include "platform/time/clock.hpp"

#include <string_view>

namespace qm {

/// An effect sound of the level's package, named without its suffix. The default is silence.
struct Cue {
    constexpr Cue() = default;
    constexpr Cue(const char* sound) : name(sound) {}

    /// The sound several times in a row, and at full volume.
    constexpr Cue repeated(int count) const {
        Cue cue = *this;
        cue.times = count;
        return cue;
    }

    constexpr Cue followedBy(std::string_view sound, Duration after) const {
        Cue cue = *this;
        cue.second = sound;
        cue.gap = after;
        return cue;
    }

    std::string_view name;
    int times = 1;
    std::string_view second;
    Duration gap{};
};

inline constexpr Cue clickSound{"clicknew1"};

} // namespace qm

#pragma once

#include <chrono>

namespace qm {

/// Game time, counted from launch. It passes only in `Stage::advanceTo`.
using Duration = std::chrono::milliseconds;
using namespace std::chrono_literals;

inline constexpr int framesPerSecond = 60;

} // namespace qm

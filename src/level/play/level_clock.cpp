#include "level/play/level_clock.hpp"

#include "level/saved_keys.hpp"

#include <algorithm>
#include <limits>

namespace qm {

LevelClock::LevelClock(const CommonCode& objCommon, Record record, Clip timeText)
    : objCommon_(objCommon), record_(std::move(record)), timeText_(std::move(timeText)),
      timers_(objCommon.stage) {
    timeText_.setText(record_.has(levelKeys::saved) ? clockText(secondsPlayed(record_)) : "0:0");
}

void LevelClock::start() {
    if (!id_.running())
        id_ = timers_.every(1s, [this] { timerfun(); });
}

void LevelClock::timerfun() {
    if (objCommon_.pausevar)
        return;
    const int timeCount = secondsPlayed(record_) + 1;
    record_.set(levelKeys::timeCount, timeCount);
    timeText_.setText(clockText(timeCount));
}

int secondsPlayed(const Record& record) {
    return std::clamp(record[levelKeys::timeCount].asInt(), 0, std::numeric_limits<int>::max() - 1);
}

std::string clockText(int seconds) {
    const auto twoDigits = [](int number) { return (number < 10 ? "0" : "") + std::to_string(number); };
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

} // namespace qm

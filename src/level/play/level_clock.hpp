#pragma once

#include "level/common_code.hpp"
#include "platform/record/value.hpp"
#include "platform/time/timers.hpp"

#include <string>

namespace qm {

/// Counts the seconds of play into the record and shows them, except while the level is paused.
class LevelClock {
public:
    LevelClock(const CommonCode& objCommon, Record record, Clip timeText);

    /// Does nothing if it runs already.
    void start();
    void stop() const { id_.cancel(); }

private:
    void timerfun();

    const CommonCode& objCommon_;
    Record record_;
    Clip timeText_;
    Timers timers_;
    Timer id_;
};

int secondsPlayed(const Record& record);
/// 75 gives "01:15".
std::string clockText(int seconds);

} // namespace qm

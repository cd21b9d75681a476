#pragma once

#include "platform/time/timers.hpp"

namespace qm {

/// A line of news that slides in from the top, stays a moment and slides out again.
class Notice {
public:
    struct News {
        const char* textKey;
        double y; ///< where it stops
    };
    static constexpr News signedIn{"notice_signed_in", 170};
    static constexpr News signedOut{"notice_signed_out", 170};
    static constexpr News restored{"notice_restored", 180};

    Notice(Stage& stage, Clip clip) : clip_(std::move(clip)), timers_(stage) {}

    /// Takes the place of any news that is still showing.
    void show(const News& news);

private:
    void slideTo(double y, std::function<void()> done);

    Clip clip_;
    Timers timers_;
};

} // namespace qm

#pragma once

#include "platform/time/timers.hpp"

namespace qm {

/// The tab that slides in from the right while progress goes to the cloud.
class SaveIndicator {
public:
    SaveIndicator(Stage& stage, Clip clip) : clip_(std::move(clip)), sliding_(stage), deadline_(stage) {}

    /// Shows it, for nine seconds at the most.
    void CheckTimeToSave();
    /// Slides it out, if it is shown.
    void CheckTimeToSaveEnd();

private:
    void slideTo(double x, std::function<void()> done);
    void park();

    Clip clip_;
    Timers sliding_;
    Timers deadline_;
};

} // namespace qm

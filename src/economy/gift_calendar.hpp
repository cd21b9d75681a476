#pragma once

#include <chrono>

namespace qm {

class SettingsRecord;

/// When the daily gift is due and what it holds, kept in the settings record. It knows no panels.
class GiftCalendar {
public:
    using Instant = std::chrono::system_clock::time_point;

    explicit GiftCalendar(SettingsRecord& settings) : settings_(settings) {}

    /// Answers how long the gift still takes; zero once it is ready. Starts the first wait, ends one that
    /// is over, and starts afresh one that began in the future, because the clock has been set back.
    std::chrono::seconds update(Instant now);
    bool isReady() const;
    /// The coins in the gift that is ready or on its way.
    int amount() const;
    /// Pays the gift if it is ready and starts the next wait. `extra` coins are paid in any case, in the
    /// same write.
    void claim(Instant now, int extra = 0);

private:
    void startWait(Instant now);

    SettingsRecord& settings_;
};

} // namespace qm

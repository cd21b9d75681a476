#pragma once

#include "platform/time/timers.hpp"
#include "services/analytics/analytics_service.hpp"

#include <deque>

namespace qm {

class Files;
class Record;

/// Analytics and push messages that never leave the storage directory.
///
/// The log holds the latest events, one line of JSON each. A push message is a file put into the inbox:
/// its first line is the text and the others are the payload, one "key=value" each. Delivery removes it.
class LocalAnalytics final : public AnalyticsService {
public:
    static constexpr std::string_view logFile = "analytics.log";
    static constexpr std::size_t eventsKept = 200;
    static constexpr std::string_view inbox = "push";

    using Watcher = std::function<void(const Record& event)>;

    /// An empty `project` is a missing configuration. `watcher` sees each event as it is logged.
    LocalAnalytics(Stage& stage, Files& storage, std::string project, Watcher watcher)
        : storage_(storage), project_(std::move(project)), watcher_(std::move(watcher)), timers_(stage) {}

    std::optional<std::string> start() override;
    void checkAvailability(std::function<void(Availability)> answer) override;
    void logEvent(const std::string& name, const Pairs& parameters) override;
    void startPush(PushListener& listener) override;
    Pairs parsePayload(const std::string& payload) const override;

private:
    Availability readLog();
    void deliver(PushListener& listener) const;

    Files& storage_;
    std::string project_;
    Watcher watcher_;
    Timers timers_;
    std::deque<std::string> events_;
};

} // namespace qm

#pragma once

#include "services/analytics/analytics_service.hpp"

namespace qm {

/// The game's side of the analytics and push-message service. Until that has started, and for the whole
/// run if it cannot, the loggers do nothing.
class Analytics final : private PushListener {
public:
    using DebugLog = std::function<void(const std::string& line)>;

    /// Push messages and failures go to `notifyFCM` and no further.
    explicit Analytics(
        AnalyticsService& service, DebugLog notifyFCM = [](const std::string&) {})
        : service_(service), notifyFCM_(std::move(notifyFCM)) {}

    void MainAnalytics();
    /// Takes the payload of the push message that opened the application.
    void onInvoke(const std::vector<std::string>& launchArguments) const;

    void logLevelStartEvent(int level) const;
    void logLevelEndEvent(int level) const;
    /// The "full video" is the interstitial.
    void logFullVideoRequestEvent() const;
    void logFullVideoSuccessEvent() const;
    /// For a video that has opened, whether or not it goes on to pay.
    void logRewardVideoSuccessEvent() const;

private:
    void onCheckResult(Availability result);
    void onMessage(const PushMessage& message) override;
    void onMessageErr() override { notifyFCM_("onMessageErr"); }
    void notePayload(const std::string& payload) const;
    void log(const std::string& event, const Pairs& parameters) const;

    AnalyticsService& service_;
    DebugLog notifyFCM_;
    bool started_ = false;
};

} // namespace qm

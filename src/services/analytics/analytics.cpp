#include "services/analytics/analytics.hpp"

namespace qm {
namespace {

std::string nameOf(Availability result) {
    constexpr const char* names[] = {
        "SUCCESS",          "SERVICE_MISSING",  "SERVICE_VERSION_UPDATE_REQUIRED",
        "SERVICE_UPDATING", "SERVICE_DISABLED", "SERVICE_INVALID"};
    return names[static_cast<int>(result)];
}

} // namespace

void Analytics::MainAnalytics() {
    const std::optional<std::string> project = service_.start();
    if (!project)
        return notifyFCM_("Config file is not found!");
    notifyFCM_("project_id = " + *project);
    service_.checkAvailability([this](Availability result) { onCheckResult(result); });
}

void Analytics::onCheckResult(Availability result) {
    notifyFCM_("checkGoogleAvailability result = " + nameOf(result));
    if (result != Availability::success)
        return;
    started_ = true;
    service_.startPush(*this);
}

void Analytics::onInvoke(const std::vector<std::string>& launchArguments) const {
    for (const std::string& argument : launchArguments)
        notePayload(argument);
}

void Analytics::onMessage(const PushMessage& message) {
    notifyFCM_("onMessage: " + message.text);
    notePayload(message.payload);
}

void Analytics::notePayload(const std::string& payload) const {
    for (const auto& [key, value] : service_.parsePayload(payload))
        notifyFCM_(std::string(key).append(" = ").append(value));
}

void Analytics::logLevelStartEvent(int level) const {
    log("LEVEL_START", {{"LEVEL", std::to_string(level)}, {"CONTENT_TYPE", "LEVEL STARTED"}});
}

void Analytics::logLevelEndEvent(int level) const {
    log("LEVEL_END", {{"LEVEL", std::to_string(level)}, {"CONTENT_TYPE", "LEVEL ENDED"}});
}

void Analytics::logFullVideoRequestEvent() const {
    log("VIEW_ITEM", {{"ITEM_ID", "INTERSTITIALS REQ"},
                      {"ITEM_NAME", "INTERSTITIAL AD REQ"},
                      {"ITEM_CATEGORY", "INTERSTITIAL AD REQUEST"}});
}

void Analytics::logFullVideoSuccessEvent() const {
    log("VIEW_ITEM", {{"ITEM_ID", "INTERSTITIALS SUCCESS"},
                      {"ITEM_NAME", "INTERSTITIALS SUCCESS"},
                      {"ITEM_CATEGORY", "INTERSTITIAL AD SUCCESS"}});
}

void Analytics::logRewardVideoSuccessEvent() const {
    log("EARN_VIRTUAL_CURRENCY", {{"CONTENT", "REWARD_AD"}, {"CONTENT_TYPE", "REWARD_AD SUCCESS"}});
}

void Analytics::log(const std::string& event, const Pairs& parameters) const {
    if (started_)
        service_.logEvent(event, parameters);
}

} // namespace qm

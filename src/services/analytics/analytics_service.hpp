#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qm {

/// Named texts, in order: the parameters of an event, or the payload of a push message.
using Pairs = std::vector<std::pair<std::string, std::string>>;

/// Whether the device can run the service.
enum class Availability { success, missing, outdated, updating, disabled, invalid };

struct PushMessage {
    std::string text;
    std::string payload; ///< in the service's own format
};

class PushListener {
public:
    virtual void onMessage(const PushMessage& message) = 0;
    virtual void onMessageErr() = 0;

protected:
    ~PushListener() = default;
};

/// What the game needs of an analytics and push-message service. No answer comes inside the call that
/// asked for it.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// Gives the project's id, or nothing if the service has no configuration.
    virtual std::optional<std::string> start() = 0;
    virtual void checkAvailability(std::function<void(Availability)> answer) = 0;
    virtual void logEvent(const std::string& name, const Pairs& parameters) = 0;

    /// The listener must outlive the service's last delivery.
    virtual void startPush(PushListener& listener) = 0;
    virtual Pairs parsePayload(const std::string& payload) const = 0;
};

} // namespace qm

#include "services/analytics/local_analytics.hpp"

#include "platform/files/files.hpp"
#include "platform/record/encoding.hpp"

#include <sstream>

namespace qm {
namespace {

constexpr Duration inboxInterval = 10s;

std::deque<std::string> linesOf(const std::string& text) {
    std::deque<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

/// What comes before the first `separator`, and what after.
std::pair<std::string, std::string> splitAt(char separator, const std::string& text) {
    const std::size_t place = text.find(separator);
    return {text.substr(0, place), place == text.npos ? "" : text.substr(place + 1)};
}

} // namespace

std::optional<std::string> LocalAnalytics::start() {
    return project_.empty() ? std::nullopt : std::optional(project_);
}

void LocalAnalytics::checkAvailability(std::function<void(Availability)> answer) {
    timers_.after(0ms, [this, answer = std::move(answer)] { answer(readLog()); });
}

Availability LocalAnalytics::readLog() try {
    events_ = linesOf(storage_.read(logFile).value_or(""));
    return Availability::success;
} catch (const FileError&) {
    return Availability::invalid;
}

void LocalAnalytics::logEvent(const std::string& name, const Pairs& parameters) {
    const Record named;
    for (const auto& [key, value] : parameters)
        named.set(key, value);
    const Record event = Record::of({{"name", name}, {"parameters", named}});
    watcher_(event);

    events_.push_back(encodeJson(event));
    while (events_.size() > eventsKept)
        events_.pop_front();
    std::string log;
    for (const std::string& line : events_)
        log += line + '\n';
    try {
        storage_.replace(logFile, log);
    } catch (const FileError&) {
        return; // the event goes with the next one's write
    }
}

void LocalAnalytics::startPush(PushListener& listener) {
    timers_.every(inboxInterval, [this, &listener] { deliver(listener); });
}

void LocalAnalytics::deliver(PushListener& listener) const try {
    for (const std::string& name : storage_.list(inbox)) {
        const std::string file = std::string(inbox) + '/' + name;
        std::optional<std::string> message;
        try {
            message = storage_.read(file);
        } catch (const UnfitFileError&) {
            continue; // a directory, a pipe, a device: no message, and none that stands in the others' way
        }
        const auto [text, payload] = splitAt('\n', message.value_or(""));
        storage_.remove(file);
        listener.onMessage({text, payload});
    }
} catch (const FileError&) {
    listener.onMessageErr();
}

Pairs LocalAnalytics::parsePayload(const std::string& payload) const {
    Pairs pairs;
    for (const std::string& line : linesOf(payload))
        pairs.push_back(splitAt('=', line));
    return pairs;
}

} // namespace qm

#include "drive/player.hpp"

#include "drive/failure.hpp"
#include "drive/sight.hpp"

#include <algorithm>

namespace qm::drive {
namespace {

constexpr Duration patience = 60s;

/// The buttons that send a panel away without costing anything, beside those that have "close" or
/// "cancel" in their name.
constexpr std::string_view dismissers[]{"continu", "clm",  "enter_inside", "pauseMc",
                                        "but",     "btn2", "ok_btn",       "No_btn"};

bool dismisses(const Clip& clip) {
    std::string name = clip.name();
    if (std::ranges::count(dismissers, name) != 0)
        return clip.invitesTap();
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return (name.find("close") != name.npos || name.find("cancel") != name.npos) && clip.invitesTap() &&
           !isWayOut(clip);
}

/// The clip whose input is switched off while something moves.
Clip inputGate(const Device& device) {
    return device.level() != 0 ? device.levelClip() : findVisible(device.stage().root(), "TGame1");
}

} // namespace

std::string viewOf(const Device& device) {
    return device.levelClip().label();
}

bool inputIsOn(const Device& device) {
    const Clip gate = inputGate(device);
    return !gate || gate.input() != Input::off;
}

void waitFor(Device& device, std::string_view what, const std::function<bool()>& condition) {
    const Duration end = device.stage().now() + patience;
    while (!condition()) {
        if (device.stage().now() >= end)
            throw Failure("waited a minute for " + std::string(what) + " (screen '" + device.screen() +
                          "', view '" + viewOf(device) + "', input " + (inputIsOn(device) ? "on)" : "off)"));
        device.waitFrame();
    }
}

void settle(Device& device) {
    std::optional<std::pair<std::string, std::string>> shown;
    Clip gate;
    Duration calmSince{};
    waitFor(device, "the game to settle", [&] {
        const std::pair now{device.screen(), viewOf(device)};
        if (now != shown)
            gate = inputGate(device);
        if (now != shown || (gate && gate.input() == Input::off))
            calmSince = device.stage().now();
        shown = now;
        return device.ended() || device.stage().now() - calmSince >= calm;
    });
}

void tap(Device& device, Point point) {
    device.press(point);
    device.release();
    settle(device);
}

void tap(Device& device, const Clip& clip) {
    tap(device, requireReach(device.stage(), clip));
}

bool tapAny(Device& device, const std::function<bool(const Clip&)>& isWanted) {
    for (const Clip& clip : visibleClips(device.stage().root()))
        if (const auto point = isWanted(clip) ? reach(device.stage(), clip) : std::nullopt) {
            tap(device, *point);
            return true;
        }
    return false;
}

bool tapAny(Device& device, std::initializer_list<std::string_view> names) {
    return tapAny(device, [&](const Clip& clip) { return std::ranges::count(names, clip.name()) != 0; });
}

bool closePopup(Device& device) {
    return tapAny(device, dismisses);
}

} // namespace qm::drive

#include "level/play/message_line.hpp"

namespace qm {
namespace {

constexpr Duration messageTime = 2000ms;

} // namespace

MessageLine::MessageLine(LevelContext& context, const Clip& screen)
    : context_(context), Mtxt_(context.add(screen["messageUI"], "Mtxt")), timers_(context.stage) {
    hide();
}

void MessageLine::show(std::string_view name, Mood mood) {
    context_.sounds.playsound("hintsnd");
    Mtxt_["txt"].setText(context_.text("message_" + std::string(name)));
    Mtxt_["face"].gotoAndStop(mood == Mood::glad ? "glad" : "puzzled");
    Mtxt_.show();
    timers_.after(messageTime, [this] { hide(); });
}

} // namespace qm

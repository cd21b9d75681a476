#include "level/rules/action.hpp"

#include "level/rules/gated_timers.hpp"

namespace qm {
namespace {

constexpr Duration pauseAfterFinalAnimation = 500ms;

/// The first name of the path must be in the view; the rest may come and go with its frames.
Clip clipOfLook(const Level& level, std::string_view path) {
    const std::size_t dot = path.find('.');
    const Clip first = level.gameMc()[path.substr(0, dot)];
    return dot == path.npos ? first : first.find(path.substr(dot + 1));
}

} // namespace

Action say(std::string_view message, Mood mood) {
    return [=](Level& level) { level.Mcfun(message, mood); };
}

Action goTo(std::string_view view) {
    return [=](Level& level) { level.goTo(view); };
}

Action advance(Step step) {
    return [=](Level& level) { level.advance(step); };
}

Action tell(const Story& story) {
    return [=](Level& level) { level.tell(story); };
}

Action onlyIf(Condition condition, Action action) {
    return [=](Level& level) {
        if (condition(level))
            action(level);
    };
}

Action once(Step step, Action action) {
    return onlyIf(step.counter < step.value, [=](Level& level) {
        level.advance(step);
        action(level);
    });
}

Action finalAnimation() {
    return [](Level& level) {
        level.stopMusic();
        level.playsound("scong");
        level.gated().playOn(level.gameMc()["finalanim"], [&level] {
            level.Energy_Countde1();
            level.gated().after(pauseAfterFinalAnimation, [&level] { level.complete(); });
        });
    };
}

Look shownWhile(Condition condition, std::string_view clip) {
    return {[=](Level& level) { clipOfLook(level, clip).setVisible(condition(level)); }};
}

Look hiddenOnce(Condition condition, std::string_view clip) {
    return {onlyIf(condition, [=](Level& level) { clipOfLook(level, clip).hide(); })};
}

Look frameOnce(Condition condition, std::string_view clip, FrameRef frame) {
    return {onlyIf(condition, [=](Level& level) { clipOfLook(level, clip).gotoAndStop(frame); })};
}

Look playingOnce(Condition condition, std::string_view clip) {
    return {[=](Level& level) {
        const Clip looping = clipOfLook(level, clip);
        condition(level) ? looping.play() : looping.stop();
    }};
}

} // namespace qm

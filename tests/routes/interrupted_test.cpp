#include "level_check.hpp"

#include "drive/handling.hpp"
#include "drive/player.hpp"

#include <set>

namespace qm::drive {
namespace {

/// The game is killed `delay` after the first `gestures` of a step: after it has been sent to the background,
/// or out of the blue, as by a crash or SIGKILL.
struct Interruption {
    std::size_t step;
    std::size_t gestures;
    int delay;
    bool background = true;
};

/// At once, soon, and in the middle and at the very end of whatever keeps the game busy for so long.
std::set<int> momentsWithin(int busy) {
    constexpr int soon = 150;
    constexpr int twoFrames = 34;
    return busy < 2 * soon ? std::set{0, soon} : std::set{0, soon, busy / 2, busy - twoFrames};
}

std::vector<Interruption> interruptions(const std::vector<Step>& steps) {
    std::vector<Interruption> all;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        const Words& gestures = steps[step].gestures;
        for (std::size_t i = 1; i < gestures.size(); ++i) {
            if (gestures[i] != "release")
                continue;
            if (gestures[i - 1].starts_with("wait")) // with an item in the air or an arrow held down
                all.push_back({step, i, 0});
            const bool waits = i + 1 < gestures.size() && gestures[i + 1].starts_with("wait");
            const int waited = waits ? toCount(splitWords(gestures[i + 1])[1]) : 0;
            for (const int delay : momentsWithin(waited - static_cast<int>(calm.count())))
                all.push_back({step, i + 1, delay});
        }
    }
    for (std::size_t i = 0, count = all.size(); i < count; ++i)
        all.push_back({all[i].step, all[i].gestures, all[i].delay, false});
    return all;
}

/// The strip must be as it was at some time between the end of the stage before and the end of this one.
void requireItemsOf(std::size_t stage, const std::vector<Step>& steps, const Device& device) {
    const std::vector<int> held = heldItems(device);
    std::vector<int> expected;
    for (const Step& step : steps) {
        if (step.stage >= stage && std::ranges::is_permutation(held, expected))
            return;
        if (step.stage > stage || &step == &steps.back())
            break;
        expected = step.itemsAfter;
    }
    throw Failure("the strip holds [" + toWords(held) + "], and undisturbed it held [" + toWords(expected) +
                  "]");
}

/// Says whether the level was still in play.
bool interrupt(Session& session, const std::vector<Step>& steps, const Interruption& at) {
    for (const Step& earlier : std::span(steps).first(at.step))
        session.play(earlier.command);
    session.play(joined(std::span(steps[at.step].gestures).first(at.gestures), "\n"));
    if (at.delay > 0)
        session.play("wait " + std::to_string(at.delay));
    const bool inPlay = viewOf(session.device()) != "cong";
    session.play(at.background ? "background\nkill" : "kill");
    return inPlay;
}

void resume(Session& session, const Route& route, const std::vector<Step>& steps, std::size_t stagesDone) {
    session.play(route.enter());
    if (viewOf(session.device()) != "cong") {
        const auto isReached = [&](const RouteStage& stage) { return stage.isReached(session.driver()); };
        const std::size_t next = std::ranges::find_if_not(route.stages, isReached) - route.stages.begin();
        if (next < stagesDone)
            throw Failure("progress is lost: `expect " + route.stages[next].name() + "` no longer holds");
        requireItemsOf(next, steps, session.device());
    }
    takeUp(session, route, [&](std::size_t stage) { requireItemsOf(stage + 1, steps, session.device()); });
    requireFinish(session, route.level);
}

TEST_P(Level, Interrupted) {
    const std::vector<Step> steps = rehearse();
    // The end of a level is where most can be lost, so it is never left to chance.
    std::vector<Interruption> cases;
    std::vector<Interruption> ending;
    for (const Interruption& at : interruptions(steps))
        (at.step + 1 == steps.size() ? ending : cases).push_back(at);
    cases = chosen(cases, 20);
    cases.insert(cases.end(), ending.begin(), ending.end());

    for (const Interruption& at : cases)
        attempt(std::string(at.background ? "sent away" : "killed") + " in `" + steps[at.step].command + "`",
                [&](Session& session) {
                    if (interrupt(session, steps, at))
                        resume(session, route, steps, steps[at.step].stage);
                    else
                        session.play("until Title\nexpect completed.Game" + std::to_string(route.level) +
                                     " true");
                });
}

} // namespace
} // namespace qm::drive

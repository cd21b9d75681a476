#include "level_check.hpp"

#include "drive/player.hpp"
#include "drive/sight.hpp"

#include <cmath>

namespace qm::drive {
namespace {

constexpr int smallestTarget = 56;
constexpr int smallestOnBoard = 40;
/// This many targets in one clip make a crowded board.
constexpr int crowd = 8;

void requireTargetsLargeEnough(const Device& device) {
    std::vector<Clip> all = targets(device.stage());
    std::erase_if(all, std::not_fn(answersTap));
    for (const Clip& clip : all) {
        const bool isCrowded = clip.parent() != device.levelClip() &&
                               std::ranges::count(all, clip.parent(), &Clip::parent) >= crowd;
        const int least = isCrowded ? smallestOnBoard : smallestTarget;
        const Point size{std::round(clip.bounds().width), std::round(clip.bounds().height)};
        require(std::min(size.x, size.y) >= least,
                clip.path() + " measures " + toWords(size) + ", less than " + std::to_string(least));
    }
}

/// Taking a route up relies on each stage naming its view, and on its counter being its own.
void requireWellPlaced(const RouteStage& stage, Session& session) {
    const std::string view = viewOf(session.device());
    require(stage.actsIn(view),
            "the stage that ends in `expect " + stage.name() + "` acts in " + view + " without saying so");
    require(!stage.isReached(session.driver()), stage.name() + " holds before its stage has acted");
}

TEST_P(Level, Solved) {
    attempt("in English", [&](Session& session) {
        for (const RouteStage& stage : route.stages) {
            bool hasActed = false;
            for (const std::string& line : stage.lines) {
                if (!stage.actions.empty() && line == stage.actions.front() && !std::exchange(hasActed, true))
                    requireWellPlaced(stage, session);
                session.play(line);
                requireTargetsLargeEnough(session.device());
                requireTextsFit(session.device());
            }
        }
        requireFinish(session, route.level);
        requireTargetsLargeEnough(session.device());
    });

    const auto readAll = [&](Session& session) {
        for (const std::string& line : splitCommands(route.script() + route.finish)) {
            session.play(line);
            requireTextsFit(session.device());
        }
    };
    for (const Language& language : chosen(std::vector(languages.begin() + 1, languages.end()), 4))
        attempt("in " + std::string(language.key), readAll, language);
}

} // namespace
} // namespace qm::drive

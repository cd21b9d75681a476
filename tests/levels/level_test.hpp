#pragma once

#include "drive/route.hpp"
#include "game_test.hpp"

#include <algorithm>

namespace qm {

/// A level's own cases, played by someone who has completed the levels before it, without services.
///
///     class Level06 : public LevelTest {
///     protected:
///         Level06() : LevelTest(6) {}
///     };
class LevelTest : public GameTest {
protected:
    explicit LevelTest(int level) : route(drive::Route::of(level)) {
        setup.fromLevel = level;
        setup.options.services = false;
    }

    /// Where the stage of this name ("puzzle5 5") stands in the route.
    std::size_t stageIndex(const std::string& name) const {
        const auto stage = std::ranges::find(route.stages, name, &drive::RouteStage::name);
        if (stage == route.stages.end())
            throw drive::Failure("the route of level " + std::to_string(route.level) + " has no stage " +
                                 name);
        return static_cast<std::size_t>(stage - route.stages.begin());
    }
    /// Enters the level and plays the stages of its route that come before the one of this name.
    void playBefore(const std::string& stage) {
        play(route.enter() + "\n" + route.before(stageIndex(stage)));
    }

    std::string view() { return state()["view"].asText(); }
    int totalCoins() { return state()["settings"].asRecord()["totalCoins"].asInt(); }
    /// Asks for a hint, taps what its mark shows, and gives the view that this leads to.
    std::string followTheHint() {
        play("tap Bg_hint");
        play("tap " + pointOf("BGHintpath_mc"));
        return view();
    }

    /// Completes the level by what is left of its route; then the game goes to the background, is killed
    /// and is launched again.
    void finishAndRelaunch() {
        drive::takeUp(session(), route);
        play(route.finish + "\n background\n kill");
    }

    const drive::Route route;
};

} // namespace qm

#include "levels/level05/lantern_hunt.hpp"

#include "level/rules.hpp"
#include "levels/level05/progress.hpp"

#include <algorithm>
#include <array>

namespace qm::level05 {
namespace {

constexpr std::array lanterns{1, 2, 3, 4, 5, 6, 7, 8, 9};
/// The clip of each lantern, by its number.
constexpr std::array<std::string_view, 10> lanternClips{"",   "g1", "g2", "g3", "g4",
                                                        "g5", "g6", "g7", "g8", "g9"};
/// A saved list, which holds 1 at the number of each lantern found.
constexpr std::string_view grootArr = "grootArr";
/// A lantern's hint is bought under this plus its number.
constexpr int lanternSpots = 20;

bool isFound(const Level& level, int lantern) {
    return level.record()[grootArr].asList()[lantern].asInt() == 1;
}

void showLantern(const Level& level, int lantern) {
    const bool found = isFound(level, lantern);
    level.gameMc()[lanternClips[lantern]].setVisible(!found);
    level.gameMc().child("hung", lantern).setVisible(found);
}

void takeLantern(Level& level, int lantern) {
    level.GlowVisFalseFun();
    const List found = level.record()[grootArr].asList();
    found.set(lantern, 1);
    level.record().set(grootArr, found);
    showLantern(level, lantern);

    if (std::ranges::all_of(lanterns, [&level](int each) { return isFound(level, each); }))
        level.advance({puzzle14, 1});
}

/// The stall never runs out: until the garden is left, each tap lets another bunch go.
void releaseBalloons(Level& level) {
    const Clip balloons = level.gameMc()["ganim"];
    const Clip crate = level.gameMc()["box"];
    level.GlowVisFalseFun();
    balloons.gotoAndStop("a1");
    level.gated().playOn(balloons);
    level.gated().playOn(crate, [crate] { crate.hide(); });
    level.advance({puzzle14, 2});
}

} // namespace

void hideLanterns(Level& level) {
    for (const int lantern : lanterns) {
        const Clip clip = level.gameMc()[lanternClips[lantern]];
        clip.setHandCursor(true);
        clip.on(Pointer::click, [&level, lantern] { takeLantern(level, lantern); });
        showLantern(level, lantern);
    }
}

void offerBalloons(Level& level) {
    const Clip balloons = level.gameMc()["ganim"];
    if (level.isDone({puzzle14, 2})) {
        balloons.gotoAndStop("a2");
        level.gameMc()["box"].hide();
        return;
    }
    balloons.setHandCursor(true);
    balloons.on(Pointer::click, [&level] { releaseBalloons(level); });
}

HintTable lanternHints() {
    HintTable hints;
    for (const int lantern : lanterns) {
        const Condition isLost([lantern](const Level& level) { return !isFound(level, lantern); });
        hints.push_back({isLost, scanMark(lanternSpots + lantern, lanternClips[lantern]).from("main2")});
    }
    return hints;
}

} // namespace qm::level05

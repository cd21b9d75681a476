#include "level/screens/level_end.hpp"

#include "level/play/level_clock.hpp"
#include "level/rules/level_definition.hpp"
#include "platform/display/geometry.hpp"

#include <algorithm>

namespace qm {
namespace {

constexpr int scoreByStars[] = {1000, 2500, 5000, 10000};
constexpr int mostStars = 3;
constexpr int shownFrame = 2; ///< of the panel

} // namespace

int starsFor(int seconds, const std::array<int, 3>& starLimits) {
    return static_cast<int>(std::ranges::count_if(starLimits, [=](int limit) { return seconds <= limit; }));
}

void prepareLevelEnd(const LevelContext& context) {
    context.gameMc.prepare("cong");
    context.prepare("fgameCong", shownFrame);
    context.prepare("Mission_mc");
    context.objCommon.rootAccess.prepareLevelEnd(context.walkNO);
}

LevelResult openLevelEnd(LevelContext& context, int seconds, std::function<void()> playAgain) {
    const int starCount = context.help.lskipvar() ? 0 : starsFor(seconds, context.definition.starLimits);

    const Clip panel = context.add(context.gameMc, "fgameCong", "mcGameCong");
    panel.gotoAndStop(shownFrame);
    panel["score1"].setText(scoreByStars[starCount]);
    panel["timeText"].setText(clockText(seconds));
    for (int star = 1; star <= mostStars; ++star)
        panel["congMc.star"].child("st", star).setVisible(star <= starCount);
    panel["wren.cheering"].setVisible(starCount > 0);
    panel["wren.calm"].setVisible(starCount == 0);

    LevelShell& shell = context.objCommon.rootAccess;
    panel["Homebtn"].on(Pointer::press, [&shell] { shell.GotoLevels(); });
    if (!shell.hasNextLevel(context.walkNO)) {
        // After the last level the panel is the game's end: the map and another go, in its middle.
        panel["next_btn"].hide();
        const Clip home = panel["Homebtn"];
        const Clip again = panel["playagnbtn1"];
        const double shift = stageWidth / 2.0 - (home.position().x + again.position().x) / 2;
        for (const Clip& button : {home, again})
            button.setPosition({button.position().x + shift, button.position().y});
    }
    panel["next_btn"].on(Pointer::click, [&context, &shell] {
        context.sounds.playsound(clickSound);
        shell.gotoNextLevel();
    });
    panel["playagnbtn1"].on(Pointer::click, [&context, playAgain] {
        context.sounds.soundoff();
        context.sounds.playsound(clickSound);
        playAgain();
    });
    return {.level = context.walkNO, .starCount = starCount, .timeValue = seconds, .mcGameCong = panel};
}

} // namespace qm

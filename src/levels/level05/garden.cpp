#include "level/rules.hpp"
#include "levels/level05/lantern_hunt.hpp"
#include "levels/level05/progress.hpp"
#include "levels/level05/views.hpp"

namespace qm::level05 {
namespace {

// clang-format off

const SceneObject dish{"mc6", {
    {"a1", AwaitTap{{puzzle6, 1}, "dustbin"}},
    {"a2", OfferItem{{puzzle6, 2}, paper, "pt"}},
}};

// The cake on the paper has 3 candles, 5 cherries and 2 bows.
const SceneObject trunk{"mc3", {
    {"a1", AwaitTap{{puzzle3, 1}}},
    {"a2", CodeLock{{puzzle3, 2}, {3, 5, 2}, "boxopen", ipuzzle2 >= 1}},
    {"a3", OfferItem{{puzzle3, 3}, pictureFrame, "pt"}},
}};

// The tune in the frame, where 1 is the drum, 2 the horn and 3 the bell.
const SceneObject cabinet{"mc4", {
    {"a1", AwaitTap{{puzzle4, 1}, "dustbin"}},
    {"a2", CodeLock{{puzzle4, 2}, {2, 3, 1, 3, 2, 1, 3, 2}, "boxopen", ipuzzle3 >= 1}},
    {"a3", AwaitTap{{puzzle4, 3}, "dustbin"}},
    {"a4", goTo("main2")},
}};

const SceneObject turntable{"mc5", {
    {"a1", PlayOn{{puzzle5, 1}, puzzle4 >= 3}},
    {"a2", AwaitTap{{puzzle5, 2}, "dustbin"}},
    {"a3", goTo("main2")},
}};

const SceneObject party{"endanim", {{"a1", PlayOn{{puzzle8, 1}, puzzle5 >= 2, "party"}}}};
const Condition hostessWaits = at("endanim", "a2");

/// The lights come on as the party begins, and stay on until the garden is left.
const Look discoLights{onlyIf(puzzle8 >= 1 && !hostessWaits, [](Level& level) { level.gameMc()["disco"].show(); })};

const HintRule findLanterns{puzzle14 < 1, firstOf(lanternHints())};
const HintRule moveCrate{puzzle14 < 2, glowOnSpot(balloonSpot, "main2", "ganim")};
const HintRule takePaper{puzzle6 < 2, glowOnSpot(buffetSpot)};
const HintRule readPaper{ipuzzle2 < 1, useItem(paper)};
const HintRule takeFrame{puzzle3 < 3, glowOnSpot(trunkSpot)};
const HintRule readFrame{ipuzzle3 < 1, useItem(pictureFrame)};

const View garden{
    .label = "main2",
    .objects = {turntable, party},
    .looks = {
        copyOf(dish),
        copyOf(trunk),
        copyOf(cabinet),
        shownWhile(puzzle14 < 1, "tre"),
        shownWhile(puzzle6 < 2, "zoom6"),
        shownWhile(puzzle3 < 3, "zoom3"),
        shownWhile(puzzle4 < 3, "zoom4"),
        shownWhile(puzzle4 >= 3 && !hostessWaits, "zoom5"),
        shownWhile(hostessWaits, "zoom45"),
        discoLights,
        playingOnce(showing("disco"), "disco"),
    },
    .messages = {{"box", always, "in_the_way"}, {"tre", always, "lanterns"}},
    .onEnter = {hideLanterns, offerBalloons},
    .hints = {
        findLanterns,
        {puzzle6 >= 2, firstOf({readPaper})},
        {puzzle3 >= 3, firstOf({readFrame})},
        {puzzle6 >= 2, firstOf({moveCrate})},
        {always, scanSpots()},
        {otherwise, backMark()},
    },
    .wayOut = "endanim",
};

const View buffet{
    .label = "zoom6",
    .back = "main2",
    .spot = buffetSpot,
    .objects = {dish},
    .hints = {{puzzle6 < 1, freeMark("mc6")}, {puzzle6 < 2, freeMark("mc6.pt")}, {otherwise, backMark()}},
};

const View trunkView{
    .label = "zoom3",
    .back = "main2",
    .spot = trunkSpot,
    .objects = {trunk},
    .hints = {
        {puzzle3 < 1, freeMark("mc3")},
        {puzzle3 < 2, firstOf({takePaper, readPaper, {otherwise, picture(202, "trunk")}})},
        {puzzle3 < 3, freeMark("mc3.pt")},
        {otherwise, backMark()},
    },
};

const View cabinetView{
    .label = "zoom4",
    .back = "main2",
    .spot = cabinetSpot,
    .objects = {cabinet},
    .hints = {
        {puzzle4 < 1, freeMark("mc4")},
        {puzzle4 < 2, firstOf({moveCrate, takePaper, readPaper, takeFrame, readFrame,
                               {otherwise, picture(203, "tune")}})},
        {puzzle4 < 3, freeMark("mc4")},
        {otherwise, backMark()},
    },
};

const View turntableView{
    .label = "zoom5",
    .back = "main2",
    .spot = turntableSpot,
    .objects = {turntable},
    .hints = {{puzzle5 == 1, freeMark("mc5")}, {puzzle5 >= 2, backMark()}},
};

const View paperView{
    .label = "iner2",
    .objects = {{"imc2", {{"a1", AwaitTap{{ipuzzle2, 1}, "dustbin"}}}}},
    .hints = {
        {ipuzzle2 < 1, freeMark("imc2")},
        {openedFrom("zoom3"), backMark()},
        moveCrate,
        {otherwise, backMark()},
    },
};

const View frameView{
    .label = "iner3",
    .objects = {{"imc3", {{"a1", AwaitTap{{ipuzzle3, 1}, "dustbin"}}}}},
    .hints = {
        {ipuzzle3 < 1, freeMark("imc3")},
        {openedFrom("zoom4"), backMark()},
        {otherwise, glowOnSpot(cabinetSpot)},
    },
};

const View ending{.label = "zoom45", .onEnter = {tell(endtext)}};

// clang-format on

} // namespace

std::vector<View> gardenViews() {
    return {garden, buffet, trunkView, cabinetView, turntableView, paperView, frameView, ending};
}

} // namespace qm::level05

#include "level/rules.hpp"
#include "levels/level05/progress.hpp"
#include "levels/level05/views.hpp"
#include "levels/puzzles/button_order_board.hpp"

namespace qm::level05 {
namespace {

// clang-format off

const SceneObject guard{"mc1", {
    {"a1", AwaitTap{{puzzle1, 1}, "dustbin", "hand1"}},
    {"a2", OfferItem{{puzzle1, 2}, scroll, "pt"}},
}};

// Along the scroll's ribbon: heart, flower, moon, leaf, star, crown.
const ButtonOrder mc24ans{.buttons = 6, .answer = {3, 6, 1, 5, 2, 4}};

const SceneObject buttons{"mc2", {
    {"a1", Mechanism{{puzzle2, 1}, board<ButtonOrderBoard>(mc24ans, Cue{}), {}, ipuzzle1 >= 1}},
    {"a2", goTo("zoom7")},
}};

const SceneObject march{"mc7", {
    {"a1", PlayOn{{puzzle7, 1}, always, "march"}},
    {"a2", goTo("main1")},
}};

const HintRule readScroll{ipuzzle1 < 1, useItem(scroll)};

const View gate{
    .label = "main1",
    .looks = {
        copyOf(guard),
        frameOnce(puzzle7 >= 1, "mc1", "open"),
        shownWhile(puzzle7 < 1, "mc2"),
        shownWhile(puzzle7 < 1, "zoom1"),
        shownWhile(puzzle7 >= 1, "main2"),
    },
    .onEnter = {tell(starttext)},
    .hints = {{puzzle1 >= 2, firstOf({readScroll})}, {always, scanSpots()}, {otherwise, backMark()}},
    .wayOut = "main2",
};

const View guardView{
    .label = "zoom1",
    .back = "main1",
    .spot = guardSpot,
    .objects = {guard},
    .looks = {shownWhile(puzzle1 >= 2, "zoom2")},
    .hints = {
        {puzzle1 < 1, freeMark("mc1.hand1")},
        {puzzle1 < 2, freeMark("mc1.pt")},
        readScroll,
        {puzzle2 < 1, freeMark("zoom2")},
        {otherwise, backMark()},
    },
};

const View buttonView{
    .label = "zoom2",
    .back = "zoom1",
    .objects = {buttons},
    .hints = {{puzzle1 < 2, glowOnSpot(guardSpot)}, readScroll, {otherwise, picture(201, "buttons")}},
};

const View marchView{.label = "zoom7", .objects = {march}};

const View scrollView{
    .label = "iner1",
    .objects = {{"imc1", {{"a1", AwaitTap{{ipuzzle1, 1}, "dustbin"}}}}},
    .hints = {
        {ipuzzle1 < 1, freeMark("imc1")},
        {openedFrom("zoom1") || openedFrom("zoom2"), backMark()},
        {otherwise, glowOnSpot(guardSpot)},
    },
};

// clang-format on

} // namespace

std::vector<View> gateViews() {
    return {gate, guardView, buttonView, marchView, scrollView};
}

} // namespace qm::level05

#include "levels/level09/stroke_board.hpp"
#include "levels/level09/tube_board.hpp"
#include "levels/level09/views.hpp"

namespace qm::level09 {
namespace {

constexpr Duration ringingTime = 1000ms;

void ringTheOffice(Level& level) {
    level.gated().after(ringingTime, [&level] { level.goTo("main2"); });
    level.advance({puzzle20, 1});
}

// clang-format off

const View newspaperView{
    .label = "iner1",
    .objects = {{"imc1", {
        {"a1", AwaitTap{{ipuzzle1, 1}, "keyhit"}},
        {"a2", OfferItem{{ipuzzle1, 2}, leftHalf, "mc"}},
    }}},
    .hints = {{ipuzzle1 < 1, freeMark("imc1")}, {ipuzzle1 < 2, freeMark("imc1.mc")}, {otherwise, backMark()}},
};

const View planView{
    .label = "iner2",
    .objects = {{"imc2", {{"a1", AwaitDrop{{ipuzzle2, 1}, rightHalf, "slide"}}}}},
    .onEnter = {onlyIf(ipuzzle2 < 1, say("half_missing"))},
    .hints = {
        {puzzle2 < 1, glowOnSpot(2)},
        {ipuzzle2 < 1, useItem(rightHalf)},
        {openedFrom("zoom4") || puzzle4 < 1, backMark()},
        {puzzle4 < 2, glowOnSpot(4)},
    },
};

const View umbrellaView{
    .label = "iner3",
    .objects = {{"imc3", {
        {"a1", AwaitTap{{ipuzzle3, 1}, "keyhit"}},
        {"a2", OfferItem{{ipuzzle3, 2}, sewingKey, "mc"}},
    }}},
    .hints = {{ipuzzle3 < 1, freeMark("imc3")}, {ipuzzle3 < 2, freeMark("imc3.mc")}, {otherwise, backMark()}},
};

const View samplerView{
    .label = "iner4",
    .objects = {{"imc4", {{"a1", AwaitTap{{ipuzzle4, 1}, "slide"}}}}},
    .hints = {{ipuzzle4 < 1, freeMark("imc4")}, {openedFrom("zoom8"), backMark()}, {puzzle8 < 2, glowOnSpot(8)}},
};

const View diaryView{
    .label = "iner5",
    .objects = {{"imc5", {
        {"a1", AwaitTap{{ipuzzle5, 1}, "slide"}},
        {"a2", AwaitTap{{ipuzzle5, 2}, "slide"}},
        {"a3", AwaitTap{{ipuzzle5, 3}, "slide"}},
    }}},
    .hints = {{ipuzzle5 < 3, freeMark("imc5")}, {puzzle8 < 3, backMark()}, {ipuzzle6 < 2, useItem(tube).deferred()}},
};

const ButtonOrder turns{.buttons = 2, .answer = {1, 2, 2, 1, 2, 1, 1, 2}};

const View tubeView{
    .label = "iner6",
    .objects = {{"imc6", {
        {"a1", AwaitTap{{ipuzzle6, 1}}},
        {"a2", Mechanism{{ipuzzle6, 2}, board<TubeBoard>(turns), "keyhit", ipuzzle5 >= 3}},
        {"a3", OfferItem{{ipuzzle6, 3}, starChart, "mc"}},
    }}},
    .hints = {
        {ipuzzle6 < 1, freeMark("imc6")},
        {puzzle9 < 3, glowOnSpot(9)},
        {ipuzzle5 < 3, useItem(diary).deferred()},
        {ipuzzle6 < 2, picture(140, "tube")},
        {ipuzzle6 < 3, freeMark("imc6.mc")},
        {otherwise, backMark()},
    },
};

const View starChartView{
    .label = "iner7",
    .objects = {{"imc7", {{"a1", AwaitTap{{ipuzzle7, 1}, "slide"}}}}},
    .hints = {{ipuzzle7 < 1, freeMark("imc7")}, {puzzle10 < 2, backMark()}, {ipuzzle8 < 1, useItem(phone).deferred()}},
};

// Dots 1 2 3 lie above 4 5 6. The pattern runs 1 4 2 5 3 6.
const Stroke pattern{
    .lines = {{1, 2}, {2, 3}, {3, 6}, {6, 5}, {5, 4}, {4, 1}, {1, 5}, {2, 4}, {2, 6}, {3, 5}, {2, 5}},
    .start = 1,
    .goal = {3, 6, 8, 10, 11},
};

const StrokePad screen{.dots = "imc8", .reset = "resetbtn", .tap = "tvon", .awake = ipuzzle7 >= 1};

const View phoneView{
    .label = "iner8",
    .objects = {{"imc8", {
        {"a1", Mechanism{{ipuzzle8, 1}, board<StrokeBoard>(pattern, screen)}},
        {"a2", ringTheOffice},
    }}},
    .looks = {shownWhile(ipuzzle7 < 1, "imc8.unlit")},
    .hints = toTheSampler() + HintTable{
        {puzzle8 < 3, glowOnSpot(8)},
        {puzzle9 < 3, glowOnSpot(9)},
        {ipuzzle5 < 3, useItem(diary).deferred()},
        {ipuzzle6 < 3, useItem(tube).deferred()},
        {ipuzzle7 < 1, useItem(starChart).deferred()},
        // It is bought together with the light cabinet's.
        {ipuzzle8 < 1, picture(145, "phone")},
    },
};

// clang-format on

} // namespace

std::vector<View> itemViews() {
    return {newspaperView, planView, umbrellaView,  samplerView,
            diaryView,     tubeView, starChartView, phoneView};
}

} // namespace qm::level09

// The camp. A stone breaks the pot, whose wallet opens both the trunk and the toolbox.

#include "levels/level11/hints.hpp"
#include "levels/level11/views.hpp"

namespace qm::level11 {
namespace {

constexpr Cue threeKnocks = Cue("bonehit").repeated(3);

// clang-format off

const SceneObject looseStone = pickUp("mc1", {puzzle1, 1}, stone);
const SceneObject pot{"mc2", {{"a1", AwaitDrop{{puzzle2, 1}, stone, threeKnocks}}}};
const SceneObject ladderPlace{"lad", {{"a1", AwaitDrop{{puzzle2A, 1}, ladder, threeKnocks}}}};

const SceneObject trunk{"mc4", {
    {"a1", AwaitTap{{puzzle4, 1}, "dustbin"}},
    {"a2", CodeLock{{puzzle4, 2}, {6, 9, 7, 5}, "boxopen", ipuzzle2 >= 1}},
    {"a3", OfferItem{{puzzle4, 3}, axehead, "pt1"}},
    {"a3", OfferItem{{puzzle4A, 1}, longStick, "pt2"}},
    {"a3", OfferItem{{puzzle4B, 1}, shortStick, "pt3"}},
    {"a3", OfferItem{{puzzle4C, 1}, trowelhead, "pt4"}},
}};

const SceneObject toolbox{"mc5", {
    {"a1", AwaitDrop{{puzzle5, 1}, redKey, "keyhit"}},
    {"a2", OfferItem{{puzzle5, 2}, hammer, "pt"}},
}};

// The wallet that falls out of the pot is taken in a close-up of its own.
const Look fallenWallet = hiddenOnce(puzzle3 >= 1, "mc2.pt");
const Look fallenWalletSpot = shownWhile(at("mc2", "a2") && puzzle3 < 1, "zoom3");

} // namespace

std::vector<View> campViews() {
    return {{
        .label = "main1",
        .objects = {pot, ladderPlace},
        .looks = {
            copyOf(looseStone), hiddenOnce(finished(looseStone), "zoom1"),
            fallenWallet, fallenWalletSpot,
            copyOf(trunk), hiddenOnce(finished(trunk), "zoom4"),
            copyOf(toolbox), hiddenOnce(finished(toolbox), "zoom5"),
            shownWhile(puzzle2A >= 1, "main3"), hiddenOnce(puzzle2A >= 1, "main3A"),
        },
        .messages = {{"main3A", always, "too_high"}, {"zoom2", puzzle2 < 1, "step_back"}},
        .onEnter = {tell(starttext)},
        .hints = campHints(),
        .wayOut = "main2",
    }, {
        .label = "zoom1",
        .back = "main1",
        .spot = stoneSpot,
        .objects = {looseStone},
        .hints = {{puzzle1 < 1, freeMark("mc1")}, {otherwise, backMark()}},
    }, {
        .label = "zoom2",
        .back = "main1",
        .looks = {copyOf(pot), fallenWallet, fallenWalletSpot},
    }, {
        .label = "zoom3",
        .back = "main1",
        .spot = walletSpot,
        .objects = {pickUp("mc3", {puzzle3, 1}, wallet)},
        .hints = {{puzzle3 < 1, freeMark("mc3")}, {otherwise, backMark()}},
    }, {
        .label = "zoom4",
        .back = "main1",
        .spot = trunkSpot,
        .objects = {trunk},
        .hints = {
            {puzzle4 < 1, freeMark("mc4")},
            {puzzle4 < 2, chain({takeCard, readCard}, picture(201, "trunk_code"))},
            {puzzle4 < 3, freeMark("mc4.pt1")},
            {puzzle4A < 1, freeMark("mc4.pt2")},
            {puzzle4B < 1, freeMark("mc4.pt3")},
            {puzzle4C < 1, freeMark("mc4.pt4")},
            {otherwise, backMark()},
        },
    }, {
        .label = "zoom5",
        .back = "main1",
        .spot = toolboxSpot,
        .objects = {toolbox},
        .hints = {
            {puzzle5 < 1, chain({takeRedKey}, useItem(redKey))},
            {puzzle5 < 2, freeMark("mc5.pt")},
            {otherwise, backMark()},
        },
    }};
}

// clang-format on

} // namespace qm::level11

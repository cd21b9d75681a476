// The river bank. Bamboo becomes a ladder, a mound hides a key, and a monkey trades its bottle for a banana.

#include "levels/level11/hints.hpp"
#include "levels/level11/views.hpp"

namespace qm::level11 {
namespace {

// clang-format off

const SceneObject bamboo{"mc6", {
    {"a1", AwaitDrop{{puzzle6, 1}, axe, "bonehit"}},
    {"a2", AwaitDrop{{puzzle6, 2}, hammer, "bonehit"}},
    {"a3", OfferItem{{puzzle6, 3}, ladder, "pt"}},
}};

const SceneObject mound{"mc7A", {
    {"a1", AwaitDrop{{puzzle7A, 1}, trowel, "bonehit"}},
    {"a2", OfferItem{{puzzle7A, 2}, leafKey, "pt"}},
}};

// The buried key's cord ties the tarpaulin down.
const SceneObject coveredCase{"mc7", {
    {"a1", AwaitTap{.step = {puzzle7, 1}, .sound = "dustbin", .when = puzzle7A >= 2}},
    {"a2", CodeLock{{puzzle7, 2}, {2, 7, 2, 9, 4}, "boxopen", ipuzzle6 >= 1}},
    {"a3", OfferItem{{puzzle7, 3}, opener, "pt"}},
}};
const Look cord = hiddenOnce(puzzle7A >= 2, "cord");

const SceneObject monkey{"mc10", {
    {"a1", AwaitDrop{{puzzle10, 1}, banana, "bonehit"}},
    {"a2", OfferItem{{puzzle10, 2}, bottle, "pt"}},
}};

} // namespace

std::vector<View> riverViews() {
    return {{
        .label = "main2",
        .looks = {
            copyOf(bamboo), hiddenOnce(finished(bamboo), "zoom6"),
            copyOf(mound), copyOf(coveredCase), cord,
            hiddenOnce(finished(mound) && finished(coveredCase), "zoom7"),
            copyOf(monkey), hiddenOnce(finished(monkey), "zoom10"),
        },
        .hints = riverHints(),
        .wayOut = "main1",
    }, {
        .label = "zoom6",
        .back = "main2",
        .spot = bambooSpot,
        .objects = {bamboo},
        .hints = {
            {puzzle6 < 1, chain({takeCard, readCard, takeAxehead, takeLongStick, makeAxe}, useItem(axe))},
            {puzzle6 < 2, chain({takeRedKey, takeHammer}, useItem(hammer))},
            {puzzle6 < 3, freeMark("mc6.pt")},
            {otherwise, backMark()},
        },
    }, {
        .label = "zoom7",
        .back = "main2",
        .spot = cacheSpot,
        .objects = {mound, coveredCase},
        .looks = {cord},
        .hints = {
            {puzzle7A < 1, chain({takeCard, readCard, takeShortStick, takeTrowelhead, makeTrowel},
                                 useItem(trowel))},
            {puzzle7A < 2, freeMark("mc7A.pt")},
            {puzzle7 < 1, freeMark("mc7")},
            {puzzle7 < 2, chain({takeCard, takeRedKey, readCard, takeAxehead, takeLongStick, makeAxe,
                                 takeHammer, makeLadder, raiseLadder, takeBoard, readBoard},
                                picture(202, "case_code"))},
            {puzzle7 < 3, freeMark("mc7.pt")},
            {otherwise, backMark()},
        },
    }, {
        .label = "zoom10",
        .back = "main2",
        .spot = monkeySpot,
        .objects = {monkey},
        .hints = {
            {puzzle10 < 1, chain({takeCard, readCard, takeAxehead, takeLongStick, makeAxe, takeRedKey,
                                  takeHammer, makeLadder, raiseLadder, takeBag, takeBanana},
                                 useItem(banana))},
            {puzzle10 < 2, freeMark("mc10.pt")},
            {otherwise, backMark()},
        },
    }, {
        .label = "zoom15", // only a frog
        .back = "main2",
    }};
}

// clang-format on

} // namespace qm::level11

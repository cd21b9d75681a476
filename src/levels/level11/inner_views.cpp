// Items looked at closely: four to open, two handles to fit a head to, and three clues.

#include "levels/level11/hints.hpp"
#include "levels/level11/views.hpp"

namespace qm::level11 {

// clang-format off

std::vector<View> innerViews() {
    return {{
        .label = "iner1", // the wallet
        .objects = {{"imc1", {
            {"a1", AwaitTap{{ipuzzle1, 1}, "dustbin"}},
            {"a2", OfferItem{{ipuzzle1, 2}, redKey, "pt"}},
            {"a2", OfferItem{{ipuzzle1A, 1}, card, "pt1"}},
        }}},
        .hints = {
            {ipuzzle1 < 1, freeMark("imc1")},
            {ipuzzle1 < 2, freeMark("imc1.pt")},
            {ipuzzle1A < 1, freeMark("imc1.pt1")},
            {otherwise, backMark()},
        },
    }, {
        .label = "iner2", // the card
        .onEnter = {advance({ipuzzle2, 1})},
        .hints = {{openedFrom("zoom4"), backMark()}, {otherwise, glowOnSpot(trunkSpot)}},
    }, {
        .label = "iner3", // the long stick
        .objects = {{"imc3", {
            {"a1", AwaitDrop{{ipuzzle3, 1}, axehead, "bonehit"}},
            {"a2", OfferItem{{ipuzzle3, 2}, axe, "pt"}},
        }}},
        .hints = {
            {ipuzzle3 < 1, chain({takeCard, takeAxehead}, useItem(axehead))},
            {ipuzzle3 < 2, freeMark("imc3.pt")},
            {otherwise, backMark()},
        },
    }, {
        .label = "iner4", // the short stick
        .objects = {{"imc4", {
            {"a1", AwaitDrop{{ipuzzle4, 1}, trowelhead, "bonehit"}},
            {"a2", OfferItem{{ipuzzle4, 2}, trowel, "pt"}},
        }}},
        .hints = {
            {ipuzzle4 < 1, chain({takeCard, takeTrowelhead}, useItem(trowelhead))},
            {ipuzzle4 < 2, freeMark("imc4.pt")},
            {otherwise, backMark()},
        },
    }, {
        .label = "iner5", // the bag
        .objects = {{"imc5", {
            {"a1", AwaitTap{{ipuzzle5, 1}, "dustbin"}},
            {"a2", OfferItem{{ipuzzle5, 2}, banana, "pt"}},
            {"a2", OfferItem{{ipuzzle5A, 1}, blockBattery, "pt1"}},
        }}},
        .hints = {
            {ipuzzle5 < 1, freeMark("imc5")},
            {ipuzzle5 < 2, freeMark("imc5.pt")},
            {ipuzzle5A < 1, freeMark("imc5.pt1")},
            {otherwise, backMark()},
        },
    }, {
        .label = "iner6", // the board
        .objects = {{"imc6", {{"a1", AwaitTap{{ipuzzle6, 1}, "dustbin"}}}}},
        .hints = {
            {ipuzzle6 < 1, freeMark("imc6")},
            {!openedFrom("zoom7") && puzzle7A >= 2, glowOnSpot(cacheSpot)},
            {otherwise, backMark()},
        },
    }, {
        .label = "iner7", // the bottle
        .objects = {{"imc7", {
            {"a1", AwaitDrop{{ipuzzle7, 1}, opener, "bonehit"}},
            {"a2", AwaitTap{{ipuzzle7, 2}, "dustbin"}},
            {"a3", OfferItem{{ipuzzle7, 3}, ring, "pt"}},
        }}},
        .hints = {
            {ipuzzle7 < 1, chain({takeCard, takeRedKey, readCard, takeAxehead, takeLongStick, takeShortStick,
                                  takeTrowelhead, makeAxe, makeTrowel, takeHammer, makeLadder, raiseLadder,
                                  takeBoard, readBoard, takeOpener},
                                 useItem(opener))},
            {ipuzzle7 < 2, freeMark("imc7")},
            {ipuzzle7 < 3, freeMark("imc7.pt")},
            {otherwise, backMark()},
        },
    }, {
        .label = "iner8", // the ring
        .objects = {{"imc8", {{"a1", AwaitDrop{{ipuzzle8, 1}, magnifier, "bonehit"}}}}},
        .hints = {
            {ipuzzle8 < 1, chain({takeCard, takeRedKey, readCard, takeShortStick, takeTrowelhead, makeTrowel,
                                  digUpKey, takeMagnifier},
                                 useItem(magnifier))},
            {openedFrom("zoom12"), backMark()},
            {otherwise, glowOnSpot(lockerSpot)},
        },
    }, {
        .label = "iner9", // the torch
        .objects = {{"imc9", {
            {"a1", AwaitTap{{ipuzzle9, 1}, "dustbin"}},
            {"a2", OfferItem{{ipuzzle9, 2}, roundBattery, "pt"}},
        }}},
        .hints = {
            {ipuzzle9 < 1, freeMark("imc9")},
            {ipuzzle9 < 2, freeMark("imc9.pt")},
            {otherwise, backMark()},
        },
    }};
}

// clang-format on

} // namespace qm::level11

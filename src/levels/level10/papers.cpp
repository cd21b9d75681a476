// The papers that can be read in the hand.

#include "levels/level10/progress.hpp"

namespace qm::level10 {

// clang-format off
std::vector<View> paperViews() {
    const HintTable onToTheLocker{
        {ipuzzle3 >= 1 && ipuzzle4 >= 1 && !openedFrom("zoom6"), glowOnSpot(lockerSpot)},
        {otherwise, backMark()},
    };

    const View receiptView{
        .label = "iner1",
        .objects = {{"imc1", {{"a1", AwaitTap{{ipuzzle1, 1}}}}}},
        .hints = {
            {ipuzzle1 < 1, freeMark("imc1")},
            {openedFrom("zoom2"), backMark()},
            {otherwise, glowOnSpot(cashBoxSpot)},
        },
    };

    const View fileView{
        .label = "iner2",
        .objects = {{"imc2", {
            {"a1", AwaitTap{{ipuzzle2, 1}}},
            {"a2", OfferItem{{ipuzzle2, 2}, upperHalf, "pt"}},
        }}},
        .hints = {
            {ipuzzle2 < 1, freeMark("imc2")},
            {ipuzzle2 < 2, freeMark("imc2.pt")},
            {otherwise, backMark()},
        },
    };

    const View blueprintView{
        .label = "iner3",
        .objects = {{"imc3", {{"a1", AwaitDrop{{ipuzzle3, 1}, lowerHalf, "bonehit"}}}}},
        .hints = HintTable{
            {puzzle4 < 1, glowOnSpot(basketSpot)},
            {ipuzzle3 < 1, useItem(lowerHalf)},
        } + onToTheLocker,
    };

    const View chartView{
        .label = "iner4",
        .objects = {{"imc4", {{"a1", AwaitTap{{ipuzzle4, 1}}}}}},
        .hints = HintTable{{ipuzzle4 < 1, freeMark("imc4")}} + onToTheLocker,
    };

    const View punchCardView{
        .label = "iner5",
        .onEnter = {advance({ipuzzle5, 1})},
        .hints = {{puzzle13 >= 2 && !openedFrom("zoom13"), glowOnSpot(terminalSpot)}, {otherwise, backMark()}},
    };

    return {receiptView, fileView, blueprintView, chartView, punchCardView};
}
// clang-format on

} // namespace qm::level10

#include "workshop.hpp"

#include "levels/puzzles/swap_board.hpp"

namespace qm::workshop {

// clang-format off
LevelDefinition definition() {
    const SceneObject chest{"chest", {
        {"a1", AwaitTap{{chestSteps, 1}}},
        {"a2", CodeLock{{chestSteps, 2}, {3, 1}, {}, noteRead >= 1}},
        {"a3", OfferItem{{chestSteps, 3}, oil, "pt1"}},
        {"a3", OfferItem{{keyTaken, 1}, key, "pt2"}},
    }};
    const SceneObject door{"door", {
        {"a1", AwaitDrop{.step = {doorSteps, 1}, .item = oil, .keepsItem = true}},
        {"a2", AwaitDrop{.step = {doorSteps, 2}, .item = key, .orItem = nail1}},
        {"a3", goTo("zoom45")},
    }};
    const SceneObject safe{"safe", {
        {"a1", AwaitTap{{safeSteps, 1}}},
        {"a2", goTo("zoom41")},
        {"a2", PlayOn{{safeOpened, 1}, safeSteps >= 4}},
    }};
    const SwapPuzzle tiles{.pieces = {2, 1, 3}, .goals = {{1, 2, 3}}, .reach = gridNeighbours(3)};
    const HintTable toTheCode{{noteRead < 1, useItem(note).deferred()}};

    return {
        .number = 20,
        .items = {
            {note, "any", "iner1", chestSteps >= 2, true},
            {pouch, "any", "iner2", never, true},
            {nail1, "any"}, {nail2, "any"}, {nail3, "any"}, {nail4, "any"}, {nail5, "any"},
            {oil, "any", {}, doorSteps >= 2},
            {key, "any"},
        },
        .views = {
            {
                .label = "main1",
                .objects = {
                    pickUp("nail1", {{"nail1"}}, nail1), pickUp("nail2", {{"nail2"}}, nail2),
                    pickUp("nail3", {{"nail3"}}, nail3), pickUp("nail4", {{"nail4"}}, nail4),
                    pickUp("nail5", {{"nail5"}}, nail5),
                },
                .looks = {copyOf(chest), hiddenOnce(finished(chest), "zoom1")},
                .onEnter = {tell(starttext)},
                .hints = {{always, scanSpots()}, {otherwise, backMark()}},
                .wayOut = "main2",
            },
            {
                .label = "main2",
                .objects = {door},
                .messages = {{"door", doorSteps < 1, "locked"}},
                .hints = {{held(oil), useItem(oil)}, {held(nail1), useItem(nail1)}, {otherwise, glowOnSpot(1)}},
            },
            {
                .label = "zoom2", .back = "main1", .spot = 2, .seen = safeSteps >= 4,
                .objects = {safe},
                .hints = {{always, noHintNotice()}},
            },
            {
                .label = "zoom1", .back = "main1", .spot = 1,
                .objects = {chest},
                .hints = {{always, firstOf(toTheCode)}, {otherwise, picture(201, "code")}},
            },
            {
                .label = "zoom41", .back = "main1",
                .puzzle = Puzzle{"puz41", board<SwapBoard>(tiles, SwapStyle{.travel = 500ms, .pauseWhenSolved = 300ms}),
                                 {safeSteps, 2}, "zoom2", 1, "rules", "zoom1"},
            },
            {.label = "iner1", .onEnter = {advance({noteRead, 1})}},
            {.label = "iner2", .hints = toTheCode},
            {.label = "zoom45", .onEnter = {finalAnimation()}},
        },
        .milestones = {.each = {chestSteps >= 1, chestSteps >= 2}, .percentEach = 30, .complete = doorSteps >= 1},
        .objectivesOpen = never,
    };
}
// clang-format on

} // namespace qm::workshop

#include "levels/level09/railway_board.hpp"
#include "levels/level09/thread_board.hpp"
#include "levels/level09/views.hpp"

namespace qm::level09 {

// clang-format off

HintTable toTheSampler() {
    return {
        {puzzle6 < 1, glowOnSpot(6)},
        {ipuzzle3 < 2, useItem(umbrella).deferred()},
        {puzzle7 < 4, glowOnSpot(7)},
        {ipuzzle4 < 1, useItem(sampler).deferred()},
    };
}

namespace {

const SceneObject inTheStand = pickUp("mc6", {puzzle6, 1}, umbrella);

const SceneObject sewingChest{"mc7", {
    {"a1", AwaitTap{{puzzle7, 1}, "slide"}},
    {"a2", AwaitDrop{{puzzle7, 2}, sewingKey, "keyhit"}},
    {"a3", PlayOn{{puzzle7, 3}, puzzle42 >= 3, "boxopen"}},
    {"a3", goTo("zoom42")},
    {"a4", OfferItem{{puzzle7, 4}, sampler, "mc"}},
}};

// The dials read 3 7 1 5; frame 1 shows 0.
const SceneObject safe{"mc8", {
    {"a1", AwaitTap{{puzzle8, 1}}},
    {"a2", CodeLock{{puzzle8, 2}, {4, 8, 2, 6}, "slide", ipuzzle4 >= 1}},
    {"a3", OfferItem{{puzzle8, 3}, tube, "mc"}},
}};

const SceneObject toyCupboard{"mc9", {
    {"a1", AwaitTap{{puzzle9, 1}}},
    {"a2", Mechanism{{puzzle9, 2}, board<RailwayBoard>(), "dooropen"}},
    {"a3", OfferItem{{puzzle9, 3}, diary, "mc"}},
}};

const SceneObject bureau{"mc10", {
    {"a1", AwaitTap{{puzzle10, 1}, "slide"}},
    {"a2", OfferItem{{puzzle10, 2}, phone, "mc"}},
}};

// The phone on the desk stays as dark as in the hand until its star chart has been read.
const Look deskPhoneDark = shownWhile(ipuzzle7 < 1, "mc10.mc.unlit");

const View livingRoom{
    .label = "main2",
    .looks = {
        copyOf(inTheStand), hiddenOnce(finished(inTheStand), "zoom6"),
        copyOf(sewingChest), hiddenOnce(finished(sewingChest), "zoom7"),
        copyOf(safe), hiddenOnce(finished(safe), "zoom8"),
        copyOf(toyCupboard), hiddenOnce(finished(toyCupboard), "zoom9"),
        copyOf(bureau), hiddenOnce(finished(bureau), "zoom10"), deskPhoneDark,
    },
    .messages = {
        {"zoom8", ipuzzle4 < 1, "portrait_code"},
        {"zoom9", puzzle9 < 2, "railway_rule"},
    },
    .onEnter = {onlyIf(puzzle20 >= 1, tell(endtext))},
    .hints = {
        {ipuzzle3 < 2 && puzzle6 >= 1, useItem(umbrella)},
        {ipuzzle4 < 1 && puzzle7 >= 4, useItem(sampler)},
        {ipuzzle5 < 3 && puzzle9 >= 3 && puzzle8 >= 3, useItem(diary)},
        {ipuzzle6 < 3 && puzzle8 >= 3 && ipuzzle5 >= 3, useItem(tube)},
        {ipuzzle7 < 1 && ipuzzle6 >= 3, useItem(starChart)},
        {ipuzzle8 < 1 && puzzle10 >= 2 && ipuzzle6 >= 3, useItem(phone)},
        {always, scanSpots()},
        {otherwise, backMark()},
    },
    .wayOut = "main1",
};

const View standView{
    .label = "zoom6", .back = "main2", .spot = 6,
    .objects = {inTheStand},
    .hints = {{puzzle6 < 1, freeMark("mc6")}, {otherwise, backMark()}},
};

const View chestView{
    .label = "zoom7", .back = "main2", .spot = 7,
    .objects = {sewingChest},
    .messages = {{"mc7", at("mc7", "a2"), "locked"}},
    .hints = {
        {puzzle7 < 1, freeMark("mc7")},
        {puzzle6 < 1, glowOnSpot(6)},
        {ipuzzle3 < 2, useItem(umbrella)},
        {puzzle7 < 2, useItem(sewingKey)},
        {puzzle7 == 3, freeMark("mc7.mc")},
        {puzzle7 >= 4, backMark()},
    },
};

const View safeView{
    .label = "zoom8", .back = "main2", .spot = 8,
    .objects = {safe},
    .hints = {
        {puzzle8 < 1, freeMark("mc8")},
        {puzzle8 < 2, firstOf(toTheSampler() + HintTable{{otherwise, picture(135, "safe")}})},
        {puzzle8 < 3, freeMark("mc8.mc")},
        {otherwise, backMark()},
    },
};

const View cupboardView{
    .label = "zoom9", .back = "main2", .spot = 9,
    .objects = {toyCupboard},
    .hints = {
        {puzzle9 < 1, freeMark("mc9")},
        {puzzle9 < 2, picture(137, "railway")},
        {puzzle9 < 3, freeMark("mc9.mc")},
        {otherwise, backMark()},
    },
};

const View bureauView{
    .label = "zoom10", .back = "main2", .spot = 10,
    .objects = {bureau},
    .looks = {deskPhoneDark},
    .hints = {{puzzle10 < 1, freeMark("mc10")}, {puzzle10 < 2, freeMark("mc10.mc")}, {otherwise, backMark()}},
};

const View threadPuzzle{
    .label = "zoom42", .back = "main2",
    .puzzle = Puzzle{.clip = "puz42", .board = board<ThreadBoard>(), .solved = {puzzle42, 1}, .returnTo = "zoom7",
                     .videoID1 = 2, .rules = "thread_rules", .reward = "zoom42"},
    .hints = {{always, picture(142, "threads")}},
};

// clang-format on

} // namespace

std::vector<View> livingRoomViews() {
    return {livingRoom, standView, chestView, safeView, cupboardView, bureauView, threadPuzzle};
}

} // namespace qm::level09

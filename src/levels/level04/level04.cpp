// The ferry yard. A bucket of water floats up a photo, whose frame picks out the gate's code. Behind the
// gate a hook and line fish up a swim ring, which is blown up and thrown to the stranded duck.

#include "level/rules.hpp"
#include "levels/level04/boards.hpp"
#include "levels/level04/hints.hpp"
#include "levels/level04/progress.hpp"

namespace qm {
namespace level04 {
namespace {

// clang-format off

const SceneObject locker{"mc2", {
    {"a1", AwaitTap{{puzzle8A, 1}, "dustbin"}},
    {"a2", goTo("zoom42")},
    {"a2", PlayOn{{puzzle42, 1}, puzzle8 >= 3, "door"}},
    {"a3", OfferItem{{puzzle8, 4}, emptyBucket, "pt"}},
}};

const SceneObject pump{"mc3", {
    {"a1", AwaitDrop{{puzzle3, 1}, emptyBucket, Cue("dip").repeated(3)}},
    {"a2", OfferItem{{puzzle3, 2}, fullBucket, "pt"}},
}};

const SceneObject rainGauge{"mc4", {
    {"a1", AwaitTap{{puzzle4, 1}, "slide"}},
    {"a2", AwaitDrop{{puzzle4, 2}, fullBucket, "pour"}},
    {"a3", OfferItem{{puzzle4, 3}, bottledPhoto, "pt"}},
}};

const SceneObject bottle{"imc1", {
    {"a1", AwaitTap{{ipuzzle1, 1}}},
    {"a2", OfferItem{{ipuzzle1, 2}, photo, "pt"}},
}};

const SceneObject emptyFrame{"imc2", {
    {"a1", AwaitDrop{{ipuzzle2, 1}, photo, "bonehit"}},
}};

const SceneObject gate{"mc5", {
    {"a1", AwaitTap{{puzzle5, 1}, "dustbin"}},
    {"a2", Mechanism{{puzzle5, 2}, dialBoard(), Cue("finaldoor").followedBy("doorwood", 0ms), ipuzzle2 >= 1}},
    {"a3", goTo("main1")},
}};

const SceneObject crate{"mc7", {
    {"a1", AwaitDrop{{puzzle7, 1}, crowbar, Cue("span").repeated(3)}},
    {"a2", OfferItem{{puzzle7, 2}, hook, "pt"}},
}};

const SceneObject tackleBox{"mc8", {
    {"a1", AwaitTap{{puzzle2A, 1}}},
    {"a2", goTo("zoom41")},
    {"a2", PlayOn{{puzzle41, 1}, puzzle2 >= 3, "slide"}},
    {"a3", OfferItem{{puzzle2, 4}, thread, "pt"}},
}};

const SceneObject spool{"imc3", {
    {"a1", AwaitDrop{{ipuzzle3, 1}, hook, "bonehit"}},
    {"a2", OfferItem{{ipuzzle3, 2}, hookAndLine, "pt"}},
}};

const SceneObject davit{"mc9", {
    {"a1", AwaitDrop{.step = {puzzle9, 1}, .item = hookAndLine, .sound = "bonehit", .keepsItem = true}},
}};

const SceneObject bellows{"mc10", {
    {"a1", AwaitDrop{{puzzle10, 1}, flatRing, "air"}},
    {"a2", OfferItem{{puzzle10, 2}, inflatedRing, "pt"}},
}};

const SceneObject bareRing{"imc4", {
    {"a1", AwaitDrop{{ipuzzle4, 1}, hookAndLine, "bonehit"}},
    {"a2", OfferItem{{ipuzzle4, 2}, ringAndLine, "pt"}},
}};

const SceneObject duck{"duck", {
    {"a1", AwaitDrop{{puzzle11, 1}, ringAndLine, "bonehit"}},
    {"a1", onlyIf(puzzle11 >= 1, goTo("zoom12"))},
}};

const SceneObject rescue{"mc12", {
    {"a1", PlayOn{{puzzle12, 1}, always}},
    {"a2", goTo("zoom45")},
}};

const View yard{
    .label = "main1",
    .objects = {duck},
    .looks = {
        hiddenOnce(puzzle1 >= 1, "mc1"), hiddenOnce(puzzle1 >= 1, "zoom1"),
        copyOf(pump), hiddenOnce(finished(pump), "zoom3"),
        copyOf(rainGauge), hiddenOnce(finished(rainGauge), "zoom4"),
        copyOf(gate), hiddenOnce(finished(gate), "zoom5"), shownWhile(finished(gate), "main3"),
        hiddenOnce(ipuzzle4 >= 2, "duck1"),
    },
    .messages = {
        {"duck1", always, "duck"},
        {"zoom3", puzzle8 < 4, "missing"},
    },
    .onEnter = {tell(starttext)},
    .wayOut = "main3",
};

const View boatShed{
    .label = "main2",
    .looks = {
        copyOf(locker), hiddenOnce(finished(locker), "zoom2"),
        copyOf(crate), hiddenOnce(finished(crate), "zoom7"),
        copyOf(bellows), hiddenOnce(finished(bellows), "zoom10"),
    },
    .messages = {{"zoom7", puzzle6 < 1, "needs_tool"}, {"zoom10", puzzle9 < 2, "missing"}},
    .wayOut = "main1",
};

const View oldLock{
    .label = "main3",
    .objects = {davit},
    .looks = {
        hiddenOnce(puzzle6 >= 1, "mc6"), hiddenOnce(puzzle6 >= 1, "zoom6"),
        copyOf(tackleBox), hiddenOnce(finished(tackleBox), "zoom8"),
        hiddenOnce(ipuzzle3 >= 2, "zmc9"),
        shownWhile(at("mc9", "a2") && puzzle9 < 2, "zoom9"), hiddenOnce(puzzle9 >= 2, "mc9.pt"),
    },
    .messages = {{"zmc9", always, "ring_below"}},
    .wayOut = "main1",
};

const std::vector<View> views{
    yard,
    {.label = "zoom1", .back = "main1", .spot = frameSpot, .objects = {pickUp("mc1", {puzzle1, 1}, frame)}},
    {.label = "zoom3", .back = "main1", .spot = pumpSpot, .objects = {pump}},
    {.label = "zoom4", .back = "main1", .spot = gaugeSpot, .objects = {rainGauge},
     .messages = {{"mc4", at("mc4", "a2") && puzzle4 < 2, "needs_water"}}},
    {.label = "zoom5", .back = "main1", .spot = gateSpot, .objects = {gate}},

    boatShed,
    {.label = "zoom2", .back = "main2", .spot = lockerSpot, .objects = {locker}},
    {.label = "zoom42", .back = "main2",
     .puzzle = Puzzle{.clip = "puz42", .board = ringBoard(), .solved = {puzzle8, 1}, .returnTo = "zoom2",
                      .videoID1 = 2, .rules = "ring_rules", .resetSound = "puz2"}},
    {.label = "zoom7", .back = "main2", .spot = crateSpot, .objects = {crate}},
    {.label = "zoom10", .back = "main2", .spot = bellowsSpot, .objects = {bellows}},

    oldLock,
    {.label = "zoom6", .back = "main3", .spot = crowbarSpot, .objects = {pickUp("mc6", {puzzle6, 1}, crowbar)}},
    {.label = "zoom8", .back = "main3", .spot = tackleBoxSpot, .objects = {tackleBox}},
    {.label = "zoom41", .back = "main3",
     .puzzle = Puzzle{.clip = "puz41", .board = pikeBoard(), .solved = {puzzle2, 1}, .returnTo = "zoom8",
                      .videoID1 = 1, .rules = "pike_rules", .resetSound = "puz1"}},
    {.label = "zoom9", .back = "main3", .spot = flatRingSpot, .objects = {pickUp("mc9", {puzzle9, 2}, flatRing)}},

    {.label = "iner1", .objects = {bottle}},
    {.label = "iner2", .objects = {emptyFrame}, .onEnter = {onlyIf(ipuzzle1 < 2, say("missing"))}},
    {.label = "iner3", .objects = {spool}, .onEnter = {onlyIf(puzzle7 < 2, say("missing"))}},
    {.label = "iner4", .objects = {bareRing}},

    // The ring is spent by now, so these have no way back.
    {.label = "zoom12", .objects = {rescue}},
    {.label = "zoom45", .onEnter = {tell(endtext)}},
};

LevelDefinition definition() {
    LevelDefinition level{
        .number = 4,
        .items = {
            {frame, "frame", "iner2", puzzle5 >= 2},
            {emptyBucket, "bucket"},
            {fullBucket, "bucket"},
            {bottledPhoto, "photo", "iner1", ipuzzle1 >= 2},
            {crowbar, "crowbar"},
            {hook, "hook"},
            {thread, "thread", "iner3", ipuzzle3 >= 2},
            {flatRing, "tube"},
            {inflatedRing, "tube", "iner4", ipuzzle4 >= 2},
            {photo, "photo"},
            {hookAndLine, "hook"},
            {ringAndLine, "tube"},
        },
        .views = views,
        .milestones = {
            .each = {puzzle1 >= 1, puzzle8 >= 4, puzzle3 >= 2, puzzle4 >= 3, puzzle5 >= 2, puzzle6 >= 1,
                     puzzle7 >= 2, puzzle2 >= 4, puzzle9 >= 2, puzzle10 >= 2,
                     ipuzzle1 >= 2, ipuzzle2 >= 1, ipuzzle3 >= 2, ipuzzle4 >= 2},
            .percentEach = 7.14,
            .complete = puzzle11 >= 1,
        },
        .objectivesOpen = never,
    };
    for (View& view : level.views)
        view.hints = hintsFor(view.label);
    return level;
}

// clang-format on

} // namespace
} // namespace level04

LevelDefinition GameMc_4() {
    return level04::definition();
}

} // namespace qm

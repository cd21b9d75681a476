// The house with the porch. The mailbox and a torn plan open the light cabinet, whose key opens the door.
// Indoors each hiding place holds the clue to the next, and the last unlocks the phone.

#include "levels/level09/views.hpp"

namespace qm {

using namespace level09;

namespace {

// Frames of `items` that are no items of their own.
enum Picture { openTubePicture = 13, joinedPlanPicture, livePhonePicture };

std::vector<View> allViews() {
    std::vector<View> views{{.label = "zoom45", .back = "main1", .recorded = false}};
    for (const std::vector<View>& group : {porchViews(), livingRoomViews(), itemViews()})
        views.insert(views.end(), group.begin(), group.end());
    return views;
}

/// A game that was left while the phone rang resumes wherever the phone was opened, and without it.
void resumeTheEnding(Level& level) {
    level.advance({puzzle20, 1});
    if (level.view() == "main2")
        level.tell(endtext);
    else
        level.goTo("main2");
}

} // namespace

// clang-format off

LevelDefinition GameMc_9() {
    return {
        .number = 9,
        .items = {
            {newspaper, "news_paper", "iner1", ipuzzle1 >= 2},
            {rightHalf, "clue_paper"},
            {cabinetKey, "key"},
            {doorKey, "key"},
            {umbrella, "umbrella", "iner3", ipuzzle3 >= 2},
            {sampler, "clue_paper", "iner4", puzzle8 >= 2},
            {.id = tube, .name = "tube", .innerView = "iner6", .usedUp = ipuzzle6 >= 3,
             .changed = ipuzzle6 >= 2, .changedPicture = openTubePicture},
            {diary, "diary", "iner5", ipuzzle6 >= 2},
            {.id = phone, .name = "phone", .innerView = "iner8", .usedUp = ipuzzle8 >= 1,
             .changed = ipuzzle7 >= 1, .changedPicture = livePhonePicture},
            {.id = leftHalf, .name = "clue_paper", .innerView = "iner2", .usedUp = puzzle4 >= 2,
             .changed = ipuzzle2 >= 1, .changedPicture = joinedPlanPicture},
            {sewingKey, "key"},
            {starChart, "clue_paper", "iner7", ipuzzle8 >= 1},
        },
        .views = allViews(),
        .milestones = {
            .each = {puzzle1 >= 1, puzzle2 >= 1, puzzle3 >= 3, puzzle4 >= 3, puzzle5 >= 2, puzzle6 >= 1,
                     puzzle7 >= 4, puzzle8 >= 3, puzzle9 >= 3, puzzle10 >= 2, ipuzzle8 >= 1},
            .percentEach = 9,
            .complete = ipuzzle8 >= 1,
        },
        .starLimits = {600, 900, 1200},
        .deferredHintOrder = {tube, diary, phone, starChart, umbrella, sampler},
        .habits = {.scenesHidingMessage = 0, .scrollingHidesMarks = true},
        .onPlayStart = onlyIf(ipuzzle8 >= 1, resumeTheEnding),
    };
}

// clang-format on

} // namespace qm

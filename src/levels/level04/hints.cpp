#include "levels/level04/hints.hpp"

#include "levels/level04/progress.hpp"

#include <map>

namespace qm::level04 {
namespace {

// clang-format off

// The steps, each with the hint that leads to it from elsewhere.
const HintRule takeFrame{puzzle1 < 1, glowOnSpot(frameSpot)};
const HintRule takeBucket{puzzle8 < 4, glowOnSpot(lockerSpot)};
const HintRule fillBucket{puzzle3 < 2, glowOnSpot(pumpSpot)};
const HintRule floatBottle{puzzle4 < 3, glowOnSpot(gaugeSpot)};
const HintRule openBottle{ipuzzle1 < 2 && puzzle4 >= 3, useItem(bottledPhoto)};
const HintRule framePhoto{ipuzzle2 < 1 && ipuzzle1 >= 2 && puzzle1 >= 1, useItem(frame)};
const HintRule openGate{puzzle5 < 2, glowOnSpot(gateSpot)};
const HintRule takeCrowbar{puzzle6 < 1, glowOnSpot(crowbarSpot)};
const HintRule takeHook{puzzle7 < 2, glowOnSpot(crateSpot)};
const HintRule takeThread{puzzle2 < 4, glowOnSpot(tackleBoxSpot)};
const HintRule tieHook{ipuzzle3 < 2 && puzzle7 >= 2 && puzzle2 >= 4, useItem(thread)};
const HintRule tieRing{ipuzzle4 < 2 && puzzle10 >= 2, useItem(inflatedRing)};
const HintRule goBack{otherwise, backMark()};

const HintTable toTheCode{takeFrame, takeBucket, fillBucket, floatBottle, openBottle, framePhoto};
const HintTable toTheCrowbar = toTheCode + HintTable{openGate, takeCrowbar};
const HintTable lookAround{{always, scanSpots()}, goBack};

// The scenes' arrows. Two of them are bought together with a close-up's spot.
const Hint toTheShed = glowOnSpot(15, "main1", "main2").paidAs(frameSpot);
const Hint outOfTheShed = glowOnSpot(16, "main2", "main1").paidAs(pumpSpot);
const Hint toTheLock = glowOnSpot(17, "main1", "main3");

/// The first of the steps that is still to do, or else the hint.
Hint after(const HintTable& steps, const Hint& hint) {
    return firstOf(steps + HintTable{{otherwise, hint}});
}

const std::map<std::string_view, HintTable> tables{
    {"main1", HintTable{
        openBottle, tieHook, tieRing, framePhoto,
        {ipuzzle4 >= 2, useItem(ringAndLine)},
        {puzzle8 < 4 && puzzle1 >= 1, toTheShed},
        {puzzle7 < 2 && puzzle6 >= 1, toTheShed},
        {puzzle9 < 1 && puzzle7 >= 2, toTheLock},
        {puzzle10 < 2 && puzzle9 >= 2, toTheShed},
    } + lookAround},
    {"main2", HintTable{
        openBottle, framePhoto, tieHook, tieRing,
        {puzzle6 < 1 && puzzle8 >= 4, outOfTheShed},
        {puzzle9 < 1 && puzzle7 >= 2, outOfTheShed},
    } + lookAround},
    {"main3", HintTable{
        {ipuzzle3 >= 2 && puzzle9 < 1, useItem(hookAndLine)},
        tieHook, tieRing,
    } + lookAround},

    {"zoom1", {{puzzle1 < 1, freeMark("mc1")}, goBack}},
    {"zoom2", {{puzzle8A < 1, freeMark("mc2")}, {puzzle8 < 4, freeMark("mc2.pt")}, goBack}},
    {"zoom42", {{always, picture(402, "ring")}}},
    {"zoom3", {
        {puzzle3 < 1, after({takeBucket}, useItem(emptyBucket))},
        {puzzle3 < 2, freeMark("mc3.pt")},
        goBack,
    }},
    {"zoom4", {
        {puzzle4 < 1, freeMark("mc4")},
        {puzzle4 < 2, after({takeBucket, fillBucket}, useItem(fullBucket))},
        {puzzle4 < 3, freeMark("mc4.pt")},
        goBack,
    }},
    {"iner1", {{ipuzzle1 < 1, freeMark("imc1")}, {ipuzzle1 < 2, freeMark("imc1.pt")}, goBack}},
    {"iner2", {
        takeBucket, fillBucket, floatBottle,
        {ipuzzle1 < 2, useItem(bottledPhoto).deferred()},
        {ipuzzle2 < 1, useItem(photo)},
        {openedFrom("zoom5"), backMark()},
        openGate,
    }},
    {"zoom5", {{puzzle5 < 1, freeMark("mc5")}, {puzzle5 < 2, after(toTheCode, picture(201, "dial"))}, goBack}},
    {"zoom6", {{puzzle6 < 1, freeMark("mc6")}, goBack}},
    {"zoom7", {
        {puzzle7 < 1, after(toTheCrowbar, useItem(crowbar))},
        {puzzle7 < 2, freeMark("mc7.pt")},
        goBack,
    }},
    {"zoom8", {{puzzle2A < 1, freeMark("mc8")}, {puzzle2 < 4, freeMark("mc8.pt")}, goBack}},
    {"zoom41", {{always, picture(401, "pike")}}},
    {"iner3", {
        {ipuzzle3 < 1, after({takeCrowbar, takeHook}, useItem(hook))},
        {ipuzzle3 < 2, freeMark("imc3.pt")},
        goBack,
    }},
    {"zoom9", {{puzzle9 < 2, freeMark("mc9")}, goBack}},
    {"zoom10", toTheCrowbar + HintTable{
        takeHook, takeThread, tieHook,
        {puzzle9 < 1, useItem(hookAndLine).from("main3")},
        {puzzle9 < 2, glowOnSpot(flatRingSpot)},
        {puzzle10 < 1, useItem(flatRing)},
        {puzzle10 < 2, freeMark("mc10.pt")},
        goBack,
    }},
    // Whoever holds the ring has fished for it, so the hook and line are at hand.
    {"iner4", {{ipuzzle4 < 1, useItem(hookAndLine)}, {ipuzzle4 < 2, freeMark("imc4.pt")}, goBack}},
};

// clang-format on

} // namespace

HintTable hintsFor(std::string_view view) {
    const auto found = tables.find(view);
    return found == tables.end() ? HintTable{} : found->second;
}

} // namespace qm::level04

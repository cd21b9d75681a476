#pragma once

#include "store/setting.hpp"

#include <algorithm>
#include <array>

/// Every key of the settings record: its type, the name that it goes by here, its spelling in the files,
/// what it may hold, and its first value. The spellings are part of the save format, errors and all. A key
/// is read back unless its check is `valid::notRestored`.
namespace qm::key {

using Flag = ScalarSetting<bool>;
using Integer = ScalarSetting<int>;
using Instant = ScalarSetting<std::int64_t>;
using Text = ScalarSetting<std::string_view>;
using Numbers = SetSetting<int>;
/// Each is a level number followed by the number of a hint, view or puzzle.
using PaidItems = SetSetting<std::string_view>;

// clang-format off

// Launches.
/// Marks the record as valid by being there, from the first arrival at the title on, when it takes the
/// coins that the player then holds.
inline constexpr Integer validityMark{{"tcoin", valid::notRestored}};
/// The title has been reached in some launch.
inline constexpr Flag titleReached{{"IEntered", valid::flag}};
/// Counts launches, up to 5.
inline constexpr Integer launchCount{{"SessionNumber", valid::between<1, 5>}, 1};

// Preferences.
inline constexpr Flag effectsOn{{"effctsound", valid::flag}, true};
inline constexpr Flag musicOn{{"bgsoundon", valid::flag}, true};
/// The key of the chosen language.
inline constexpr Text Language{{"Language", valid::languageKey}, "english"};
/// The language's number as text; empty until one is chosen.
inline constexpr Text languageNumber{{"Langstr", valid::languageNumber}};
inline constexpr Flag languageScreenClosed{{"LangPanelSaw", valid::flag}};

// The map and the levels.
inline constexpr Flag mapIntroShown{{"kestrovetheme", valid::flag}};
/// 0 before any is chosen.
inline constexpr Integer currentLevel{{"ssst", valid::between<0, 101>}};
inline constexpr Integer mapPage{{"Aid12", valid::between<1, 4>}, 1};
inline constexpr Integer lastLoadedLevel{{"currarr", valid::between<0, 101>}, 1};
/// Holds `currarr`, the last level loaded, and `finshlevel`, the count of first completions.
inline constexpr RecordSetting levelTally{{"data", valid::notRestored}};
inline constexpr Numbers unlockedLevels{{"arrWaitingRemove", valid::list}};
/// Holds true under the `levelKey` of each level that has ever been completed.
inline constexpr RecordSetting completed{{"completed", valid::map}};
/// The stars of all first completions.
inline constexpr Integer firstCompletionStars{{"SstarCount", valid::count}};
/// One more than the stars of the level's latest completion without a skip; 0 for none.
inline constexpr PerLevelSetting latestStars{{"StarArray", valid::list}};
/// How many levels are completed.
inline constexpr Integer leaderboardScore{{"LearderValue", valid::between<0, 50>}};
/// Written false at each completion; nothing sets it.
inline constexpr Flag levelComplete{{"levelComplete", valid::flag}};
/// The running level was skipped with coins.
inline constexpr Flag levelSkipped{{"lskipvar", valid::flag}};
/// The level blocks that can be stored; see `ProgressStore`.
inline constexpr std::array<RecordSetting, 5> blocks{{
    {{"Object1to10", valid::map}}, {{"Object11to20", valid::map}}, {{"Object21to30", valid::map}},
    {{"Object31to40", valid::map}}, {{"Object41to50", valid::map}}}};

// Balances.
inline constexpr Integer totalCoins{{"totalCoins", valid::count}, 10};
inline constexpr Integer food{{"foodcount", valid::count}, 1};
/// Pay for puzzle videos and walkthrough pages.
inline constexpr Integer hintPoints{{"TotalHintCount", valid::count}, 5};
/// Lowered by the energy that each level charges once.
inline constexpr Integer energy{{"EnergyObjCount", valid::integer}, 100};
/// The same, as levels are told it.
inline constexpr Integer energyForLevels{{"Energy_Count", valid::integer}, 100};

// What has been paid for.
/// The levels whose food is paid.
inline constexpr Numbers fedLevels{{"arrWaitingfood", valid::list}};
/// The level's own number once its energy has been charged.
inline constexpr PerLevelSetting energyCharged{{"levelarr", valid::list}};
inline constexpr PaidItems paidSceneHints{{"SarrShownHint", valid::list}};
inline constexpr PaidItems paidCloseUpHints{{"ZSarrShownHint", valid::list}};
inline constexpr PaidItems paidPuzzleSkips{{"SSKarrShownHint", valid::list}};
inline constexpr PaidItems paidPuzzleVideos{{"SPVarrShownHint", valid::list}};
inline constexpr PaidItems openedVideoPages{{"VideoShownArray", valid::list}};
inline constexpr PaidItems paidBackgroundHints{{"BgHintShownArray", valid::list}};
/// The levels whose walkthrough page is paid.
inline constexpr Numbers paidWalkthroughs{{"arrWalkthroughEnabled", valid::list}};
inline constexpr Numbers levelsWithPaidHints{{"Arr_hintUse", valid::list}};
/// The levels whose mission reward has been given.
inline constexpr Numbers rewardedMissions{{"Arr_achieveFin", valid::list}};
// These three count within one launch.
inline constexpr Integer hintsThisLaunch{{"HintUseCount", valid::notRestored}};
inline constexpr Integer backgroundHintsThisLaunch{{"BgHintUseCount", valid::notRestored}};
inline constexpr Integer skipsThisLaunch{{"SkipUseCount", valid::notRestored}};

// Rewards.
/// Where the pending rewarded video was asked for.
inline constexpr Integer pendingVideoReward{{"claimstr", valid::count}};
/// The position in the daily gift's table of rewards.
inline constexpr Integer giftStep{{"RewardStance", valid::between<0, 5>}};
inline constexpr Flag giftBoxAvailable{{"isGiftBoxAvaiable", valid::flag}};
/// A wait for the daily gift is running, or is to start.
inline constexpr Flag giftWaitDue{{"GofferTimeFinish", valid::flag}, true};
/// When that wait began; 0 if none has.
inline constexpr Instant giftWaitStart{{"GsaveTime", valid::instant}};
/// The seconds left of it.
inline constexpr Integer giftWaitLeft{{"GtaotalRtime", valid::notRestored}, 86401};

// Services.
/// This device has had its first connection to the games service.
inline constexpr Flag cloudConnected{{"CloudCheck1", valid::flag}};
/// A newer version has been announced.
inline constexpr Flag updateAnnounced{{"IsUpdateClicked", valid::flag}};
inline constexpr Flag updateRewardClaimed{{"RewardShown", valid::flag}};
/// The promotion slot last shown.
inline constexpr Integer lastPromotionSlot{{"LastShownPromo", valid::between<0, 6>}};
/// The change mark of the promotion list last cached.
inline constexpr Text promotionChange{{"CurChange", valid::text}, "1"};
/// The player has chosen to rate the game.
inline constexpr Flag ratingChosen{{"Rate_Now", valid::flag}};
inline constexpr Integer starRating{{"starRating", valid::count}};

/// The one list of the keys, in the order above.
inline constexpr auto all = std::to_array<Setting>({
    validityMark, titleReached, launchCount,
    effectsOn, musicOn, Language, languageNumber, languageScreenClosed,
    mapIntroShown, currentLevel, mapPage, lastLoadedLevel, levelTally, unlockedLevels, completed,
    firstCompletionStars, latestStars, leaderboardScore, levelComplete, levelSkipped,
    blocks[0], blocks[1], blocks[2], blocks[3], blocks[4],
    totalCoins, food, hintPoints, energy, energyForLevels,
    fedLevels, energyCharged, paidSceneHints, paidCloseUpHints, paidPuzzleSkips, paidPuzzleVideos,
    openedVideoPages, paidBackgroundHints, paidWalkthroughs, levelsWithPaidHints, rewardedMissions,
    hintsThisLaunch, backgroundHintsThisLaunch, skipsThisLaunch,
    pendingVideoReward, giftStep, giftBoxAvailable, giftWaitDue, giftWaitStart, giftWaitLeft,
    cloudConnected, updateAnnounced, updateRewardClaimed, lastPromotionSlot, promotionChange, ratingChosen,
    starRating});

// clang-format on

namespace detail {

constexpr bool isRestored(const Setting& setting) {
    return setting.restored;
}

consteval auto restoredKeys() {
    std::array<Setting, std::ranges::count_if(all, isRestored)> restored{};
    std::ranges::copy_if(all, restored.begin(), isRestored);
    return restored;
}

} // namespace detail

/// The keys that are taken back from the file, in the order of `all`.
inline constexpr auto restored = detail::restoredKeys();

/// The spellings in the files of the keys that the tests of the save format name, which speak of the files
/// in their own terms. The game's code uses the names above.
inline constexpr const Integer& tcoin = validityMark;
inline constexpr const Integer& SessionNumber = launchCount;
inline constexpr const Flag& effctsound = effectsOn;
inline constexpr const Flag& bgsoundon = musicOn;
inline constexpr const Text& Langstr = languageNumber;
inline constexpr const Integer& ssst = currentLevel;
inline constexpr const Integer& Aid12 = mapPage;
inline constexpr const RecordSetting& data = levelTally;
inline constexpr const Numbers& arrWaitingRemove = unlockedLevels;
inline constexpr const Integer& SstarCount = firstCompletionStars;
inline constexpr const PerLevelSetting& StarArray = latestStars;
inline constexpr const Integer& LearderValue = leaderboardScore;
inline constexpr const Integer& foodcount = food;
inline constexpr const Integer& TotalHintCount = hintPoints;
inline constexpr const PaidItems& SarrShownHint = paidSceneHints;
inline constexpr const Integer& HintUseCount = hintsThisLaunch;
inline constexpr const Instant& GsaveTime = giftWaitStart;

} // namespace qm::key

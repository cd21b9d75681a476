#pragma once

#include "store/setting.hpp"

#include <array>

/// Every key of the settings record: its type, its saved name, what it may hold, and its first value.
/// The names are part of the save format, spelling and all. A key that is read back is also listed in
/// `key::restored`.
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
/// Marks the record as valid by being there, from the first arrival at the title on.
inline constexpr Integer tcoin{{"tcoin", valid::notRestored}};
/// The title has been reached in some launch.
inline constexpr Flag IEntered{{"IEntered", valid::flag}};
/// Counts launches, up to 5.
inline constexpr Integer SessionNumber{{"SessionNumber", valid::between<1, 5>}, 1};

// Preferences.
inline constexpr Flag effctsound{{"effctsound", valid::flag}, true};
inline constexpr Flag bgsoundon{{"bgsoundon", valid::flag}, true};
inline constexpr Text Language{{"Language", valid::languageKey}, "english"};
/// The language's number as text; empty until one is chosen.
inline constexpr Text Langstr{{"Langstr", valid::languageNumber}};
/// The language screen has been closed once.
inline constexpr Flag LangPanelSaw{{"LangPanelSaw", valid::flag}};

// The map and the levels.
/// The map's intro has been shown.
inline constexpr Flag kestrovetheme{{"kestrovetheme", valid::flag}};
/// The current level; 0 before any is chosen.
inline constexpr Integer ssst{{"ssst", valid::between<0, 101>}};
/// The page of the map.
inline constexpr Integer Aid12{{"Aid12", valid::between<1, 4>}, 1};
/// The level last loaded.
inline constexpr Integer currarr{{"currarr", valid::between<0, 101>}, 1};
/// Holds `currarr` and `finshlevel`, the count of first completions.
inline constexpr RecordSetting data{{"data", valid::notRestored}};
/// The unlocked levels.
inline constexpr Numbers arrWaitingRemove{{"arrWaitingRemove", valid::list}};
/// Holds true under the `levelKey` of each level that has ever been completed.
inline constexpr RecordSetting completed{{"completed", valid::map}};
/// The stars of all first completions.
inline constexpr Integer SstarCount{{"SstarCount", valid::count}};
/// One more than the stars of the level's latest completion without a skip; 0 for none.
inline constexpr PerLevelSetting StarArray{{"StarArray", valid::list}};
/// How many levels are completed: the leaderboard's score.
inline constexpr Integer LearderValue{{"LearderValue", valid::between<0, 50>}};
inline constexpr Flag levelComplete{{"levelComplete", valid::flag}};
/// The running level was skipped with coins.
inline constexpr Flag lskipvar{{"lskipvar", valid::flag}};
/// The level blocks that can be stored; see `ProgressStore`.
inline constexpr std::array<RecordSetting, 5> blocks{{
    {{"Object1to10", valid::map}}, {{"Object11to20", valid::map}}, {{"Object21to30", valid::map}},
    {{"Object31to40", valid::map}}, {{"Object41to50", valid::map}}}};

// Balances.
inline constexpr Integer totalCoins{{"totalCoins", valid::count}, 10};
inline constexpr Integer foodcount{{"foodcount", valid::count}, 1};
/// Hint points, which pay for puzzle videos and walkthrough pages.
inline constexpr Integer TotalHintCount{{"TotalHintCount", valid::count}, 5};
inline constexpr Integer EnergyObjCount{{"EnergyObjCount", valid::integer}, 100};
inline constexpr Integer Energy_Count{{"Energy_Count", valid::integer}, 100};

// What has been paid for.
/// The levels whose food is paid.
inline constexpr Numbers arrWaitingfood{{"arrWaitingfood", valid::list}};
/// The level's own number once its energy has been charged.
inline constexpr PerLevelSetting levelarr{{"levelarr", valid::list}};
/// Scene hints.
inline constexpr PaidItems SarrShownHint{{"SarrShownHint", valid::list}};
/// Close-up hints.
inline constexpr PaidItems ZSarrShownHint{{"ZSarrShownHint", valid::list}};
/// Puzzle skips.
inline constexpr PaidItems SSKarrShownHint{{"SSKarrShownHint", valid::list}};
/// Puzzle videos.
inline constexpr PaidItems SPVarrShownHint{{"SPVarrShownHint", valid::list}};
/// Puzzle-video pages that have been opened.
inline constexpr PaidItems VideoShownArray{{"VideoShownArray", valid::list}};
inline constexpr PaidItems BgHintShownArray{{"BgHintShownArray", valid::list}};
inline constexpr Numbers arrWalkthroughEnabled{{"arrWalkthroughEnabled", valid::list}};
/// The levels in which a paid hint was used.
inline constexpr Numbers Arr_hintUse{{"Arr_hintUse", valid::list}};
/// The levels whose mission reward has been given.
inline constexpr Numbers Arr_achieveFin{{"Arr_achieveFin", valid::list}};
// These three count within one launch.
inline constexpr Integer HintUseCount{{"HintUseCount", valid::notRestored}};
inline constexpr Integer BgHintUseCount{{"BgHintUseCount", valid::notRestored}};
inline constexpr Integer SkipUseCount{{"SkipUseCount", valid::notRestored}};

// Rewards.
/// Where the pending rewarded video was asked for.
inline constexpr Integer claimstr{{"claimstr", valid::count}};
/// The position in the daily gift's table of rewards.
inline constexpr Integer RewardStance{{"RewardStance", valid::between<0, 5>}};
inline constexpr Flag isGiftBoxAvaiable{{"isGiftBoxAvaiable", valid::flag}};
/// A wait for the daily gift is running, or is to start.
inline constexpr Flag GofferTimeFinish{{"GofferTimeFinish", valid::flag}, true};
/// When that wait began; 0 if none has.
inline constexpr Instant GsaveTime{{"GsaveTime", valid::instant}};
/// The seconds left of it.
inline constexpr Integer GtaotalRtime{{"GtaotalRtime", valid::notRestored}, 86401};

// Services.
/// This device has had its first connection to the games service.
inline constexpr Flag CloudCheck1{{"CloudCheck1", valid::flag}};
/// A newer version has been announced.
inline constexpr Flag IsUpdateClicked{{"IsUpdateClicked", valid::flag}};
/// The reward for updating has been claimed.
inline constexpr Flag RewardShown{{"RewardShown", valid::flag}};
/// The promotion slot last shown.
inline constexpr Integer LastShownPromo{{"LastShownPromo", valid::between<0, 6>}};
/// The change mark of the promotion list last cached.
inline constexpr Text CurChange{{"CurChange", valid::text}, "1"};
/// The player has chosen to rate the game.
inline constexpr Flag Rate_Now{{"Rate_Now", valid::flag}};
inline constexpr Integer starRating{{"starRating", valid::count}};

inline constexpr auto restored = std::to_array<Setting>({
    IEntered, SessionNumber, effctsound, bgsoundon, Language, Langstr, LangPanelSaw,
    kestrovetheme, ssst, Aid12, currarr, arrWaitingRemove, completed, SstarCount, StarArray, LearderValue,
    levelComplete, lskipvar, blocks[0], blocks[1], blocks[2], blocks[3], blocks[4],
    totalCoins, foodcount, TotalHintCount, EnergyObjCount, Energy_Count,
    arrWaitingfood, levelarr, SarrShownHint, ZSarrShownHint, SSKarrShownHint, SPVarrShownHint,
    VideoShownArray, BgHintShownArray, arrWalkthroughEnabled, Arr_hintUse, Arr_achieveFin,
    claimstr, RewardStance, isGiftBoxAvaiable, GofferTimeFinish, GsaveTime,
    CloudCheck1, IsUpdateClicked, RewardShown, LastShownPromo, CurChange, Rate_Now, starRating});
inline constexpr auto unrestored = std::to_array<Setting>({
    tcoin, data, HintUseCount, BgHintUseCount, SkipUseCount, GtaotalRtime});

// clang-format on

} // namespace qm::key

#include "drive/entering.hpp"

#include "drive/failure.hpp"
#include "drive/player.hpp"
#include "drive/sight.hpp"
#include "platform/files/directory_files.hpp"
#include "platform/record/encoding.hpp"
#include "store/settings_record.hpp"

namespace qm::drive {
namespace {

constexpr int levelsOnMap = 50;
constexpr int tableSize = 102;
constexpr int threeStars = 4;
/// How long to wait before looking again at a screen that offers nothing to do.
constexpr Duration glance = 250ms;

void requireOnMap(int level) {
    if (level < 1 || level > levelsOnMap)
        throw Failure("the map has no level " + std::to_string(level));
}

bool skipStory(Device& device, std::string_view story) {
    const Clip pages = findVisible(device.levelClip(), story);
    return pages && tapAny(device, [&](const Clip& clip) {
               return clip.name() == "skipbtn" && isWithin(clip, pages);
           });
}

bool actOnMap(Device& device, int level) {
    if (tapAny(device, {"skipbtn"}))
        return true;
    const Clip pages = findVisible(device.stage().root(), "lpan");
    if (!pages)
        return false;
    if (pages.child("way", level).visible())
        throw Failure("level " + std::to_string(level) + " is locked");
    const Clip button = pages.child("a", level);
    const double x = button.bounds().centre().x;
    if (x < 0)
        return tapAny(device, {"pre", "pre1", "pre2"});
    if (x > stageWidth)
        return tapAny(device, {"nxt", "nxt1", "nxt2"});
    return tapAny(device, [&](const Clip& clip) { return clip == button; });
}

bool actOnStartScreen(Device& device) {
    return tapAny(device, {"btnContinue"}) || tapAny(device, {"btnPlay"}) ||
           tapAny(device, [](const Clip& clip) { return clip.name() == "loadfood" && clip.invitesTap(); });
}

/// Takes the next step towards the level, and says whether there was one to take.
bool approach(Device& device, int level) {
    if (device.level() != 0 && device.level() != level)
        throw Failure("level " + std::to_string(device.level()) + " is loaded: leave it first");
    if (closePopup(device))
        return true;
    if (device.screen() == "Title")
        return tapAny(device, {"start_mc"});
    if (device.screen() == "gameselection")
        return actOnMap(device, level);
    if (viewOf(device) == "start")
        return actOnStartScreen(device);
    return skipStory(device, "cutscene") || skipStory(device, "starttext");
}

} // namespace

void writeHeadStart(const std::filesystem::path& storage, int level) {
    requireOnMap(level);
    DirectoryFiles files(storage);
    if (!files.list("").empty())
        throw Failure("a head start needs an empty storage directory, and " + storage.string() + " is not");

    const List done;
    const List unlocked = List::of({level});
    const Record completed;
    const List stars = List::of({""});
    for (int number = 1; number < tableSize; ++number)
        stars.append(number < level ? threeStars : 0);
    for (int number = 1; number < level; ++number) {
        done.append(number);
        unlocked.append(number);
        completed.set(levelKey(number), true);
    }
    const Record settings = Record::of({
        {key::validityMark.name, 100},
        {key::totalCoins.name, 100},
        {key::food.name, 20},
        {key::hintPoints.name, 50},
        {key::titleReached.name, true},
        {key::mapIntroShown.name, true},
        {key::levelTally.name, Record::of({{"finshlevel", level - 1}})},
        {key::unlockedLevels.name, unlocked},
        {key::fedLevels.name, done},
        {key::rewardedMissions.name, done},
        {key::completed.name, completed},
        {key::latestStars.name, stars},
        {key::firstCompletionStars.name, 3 * (level - 1)},
        {key::leaderboardScore.name, level - 1},
    });
    // Through JSON, so that no two keys share a list.
    files.replace(SettingsRecord::fileName, encodeAmf3(decodeJson(encodeJson(settings))));
}

void enterLevel(Device& device, int level) {
    requireOnMap(level);
    waitFor(device, "level " + std::to_string(level) + " to begin", [&] {
        if (approach(device, level))
            return false;
        if (!viewOf(device).empty() && viewOf(device) != "start")
            return true;
        device.wait(glance);
        return false;
    });
}

void finishLevel(Device& device) {
    waitFor(device, "the level to end", [&] {
        if (viewOf(device) != "cong" && !skipStory(device, "endtext"))
            device.wait(glance);
        return viewOf(device) == "cong";
    });
}

} // namespace qm::drive

#include "store/online/cloud_sync.hpp"

#include "platform/options.hpp"
#include "platform/record/encoding.hpp"
#include "store/limits.hpp"

namespace qm {
namespace {

constexpr const char* snapshotName = "quillmoorSaveFile";
constexpr const char* snapshotDescription =
    "This is the save file of Quillmoor game. DO NOT DELETE THIS FILE";
constexpr Duration patienceWithNetwork = 3000ms;

/// Nothing unless the content is a record that the next start would accept.
std::optional<Record> recordIn(const Snapshot& snapshot) {
    try {
        const Record record = decodeJson(snapshot.content, limits::settings).asRecord();
        SettingsRecord::requireRoom(record);
        return SettingsRecord::isValid(record) ? std::optional(record) : std::nullopt;
    } catch (const EncodingError&) {
        return std::nullopt;
    }
}

/// What a copy holds, not what its counters or its snapshot's values say: those are written apart from
/// the completions, and a copy from elsewhere may say anything.
int completedLevels(const Record& completionMap) {
    constexpr int highestCounted = 50; // as the leaderboard counts
    int count = 0;
    for (int level = 1; level <= highestCounted; ++level)
        count += completionMap[levelKey(level)].asBool() ? 1 : 0;
    return count;
}

Tally tallyOf(const Snapshot& snapshot, const Record& record) {
    return {.levels = completedLevels(record[key::completed.name].asRecord()),
            .coins = record[key::totalCoins.name].asInt(snapshot.playedTime),
            .food = record[key::food.name].asInt()};
}

Tally tallyOf(const SettingsRecord& settings) {
    return {completedLevels(settings[key::completed]), settings[key::totalCoins], settings[key::food]};
}

} // namespace

CloudSync::CloudSync(const OnlineContext& context, Notice& notice)
    : context_(context), notice_(notice), indicator_(context.host.stage, context.root["saveMc"]),
      retrieve_(context.root["RT_POP"], context.game), sync_(context.root["SYNC_POP"], context.game),
      probe_(context.host.stage, context.host.network, context.host.options.addresses.probe),
      probeDeadline_(context.host.stage) {}

void CloudSync::checkFirstConnection() {
    if (task_ == Task::none)
        startCheck(Task::firstCheck);
}

void CloudSync::CheckNetBeforeSave() {
    if (!context_.games.connected())
        return;
    probe_.start([this](bool reachable) {
        if (!reachable)
            return;
        stopProbe();
        AutoSave();
    });
    probeDeadline_.after(patienceWithNetwork, [this] { stopProbe(); });
}

void CloudSync::checkForPlayer() {
    if (task_ == Task::upload)
        return showError();
    retrieve_.ShowRetrievePop();
    startCheck(Task::playersCheck);
}

void CloudSync::stopProbe() {
    probe_.stop();
    probeDeadline_.cancelAll();
}

void CloudSync::AutoSave() {
    if (task_ != Task::none || !context_.games.connected())
        return;
    indicator_.CheckTimeToSave();
    startCheck(Task::automaticCheck);
}

template <class Answer>
std::function<void(Answer)> CloudSync::unlessOvertaken(void (CloudSync::*handler)(const Answer&)) {
    return [this, handler, asker = tasksStarted_](const Answer& answer) {
        if (asker == tasksStarted_)
            (this->*handler)(answer);
    };
}

void CloudSync::startCheck(Task check) {
    task_ = check;
    ++tasksStarted_;
    context_.games.listSnapshots(unlessOvertaken(&CloudSync::onSnapshotsList));
}

void CloudSync::onSnapshotsList(const std::optional<GamesService::SnapshotNames>& names) {
    if (names && !names->empty())
        return context_.games.loadSnapshot(snapshotName, unlessOvertaken(&CloudSync::onSnapshotLoaded));

    // An empty list that came while the network was down says nothing about the cloud.
    const bool inDoubt = names && context_.game.isNetworkFailed();
    if (task_ == Task::automaticCheck && names && !inDoubt)
        return snapshotsave();
    if (task_ == Task::playersCheck)
        inDoubt ? retrieve_.hide() : showError();
    finish();
}

void CloudSync::onSnapshotLoaded(const std::optional<Snapshot>& snapshot) {
    if (const std::optional<Record> record = snapshot ? recordIn(*snapshot) : std::nullopt)
        return decide(*snapshot, *record);
    showError();
    finish();
}

void CloudSync::decide(const Snapshot& snapshot, const Record& record) {
    const Tally inCloud = tallyOf(snapshot, record);
    if (task_ == Task::playersCheck)
        offerChoice(SyncPopup::Reason::asked, inCloud, record);
    else if (inCloud.levels <= tallyOf(context_.settings).levels)
        return snapshotsave();
    else if (task_ == Task::automaticCheck)
        offerChoice(SyncPopup::Reason::cloudAhead, inCloud, record);
    else
        restore(record);
    finish();
}

void CloudSync::offerChoice(SyncPopup::Reason reason, const Tally& inCloud, const Record& record) {
    retrieve_.hide();
    sync_.ShowSyncPop(reason, inCloud, tallyOf(context_.settings), [this, record](SyncPopup::Choice choice) {
        if (choice == SyncPopup::Choice::keepLocal)
            return snapshotsave();
        restore(record);
        notice_.show(Notice::restored);
    });
}

void CloudSync::snapshotsave() {
    if (task_ == Task::upload)
        return;
    const SettingsRecord& settings = context_.settings;
    Snapshot snapshot{.name = snapshotName,
                      .description = snapshotDescription,
                      .cover = context_.game.coverImg(),
                      .progress = settings[key::leaderboardScore],
                      .playedTime = settings[key::totalCoins]};
    try {
        snapshot.content = encodeJson(settings.record(), limits::settings);
    } catch (const EncodingError& error) {
        context_.host.system.warn(std::string("the progress is not saved in the cloud: ") + error.what());
        return finish();
    }
    task_ = Task::upload;
    ++tasksStarted_;
    indicator_.CheckTimeToSave();
    // A failure is not retried: the next automatic check makes up for it.
    context_.games.saveSnapshot(std::move(snapshot), [this](bool) { finish(); });
}

void CloudSync::restore(const Record& record) {
    // Otherwise the running level would be stored as the one that the other device played last.
    if (context_.game.onLevelPage())
        record.set(key::currentLevel.name, context_.settings[key::currentLevel]);
    context_.settings.replace(record);
    context_.game.settingsRestored();
}

void CloudSync::finish() {
    task_ = Task::none;
    indicator_.CheckTimeToSaveEnd();
}

} // namespace qm

#pragma once

#include "platform/network/reachability_monitor.hpp"
#include "store/online/online_context.hpp"
#include "store/online/popups/notice.hpp"
#include "store/online/popups/retrieve_popup.hpp"
#include "store/online/popups/save_indicator.hpp"
#include "store/online/popups/sync_popup.hpp"

namespace qm {

/// Keeps the settings record as one snapshot in the cloud. Three checks read it and compare the numbers
/// of completed levels, as each copy's completion map holds them:
///
///     check             no snapshot   cloud not ahead   cloud ahead   list fails   load fails
///     first connection  nothing       upload            restore       nothing      error
///     automatic         upload        upload            ask           nothing      error
///     player's          error         ask               ask           error        error
///
/// One check or upload runs at a time. The player's check takes over from another check; any other request
/// that meets one is dropped.
class CloudSync {
public:
    CloudSync(const OnlineContext& context, Notice& notice);

    void checkFirstConnection();
    /// The automatic check, if the games service is connected and the network answers soon.
    void CheckNetBeforeSave();
    void checkForPlayer();
    void showError() const { retrieve_.ShowRetrievePopErr(); }

private:
    enum class Task { none, firstCheck, automaticCheck, playersCheck, upload };

    void stopProbe();
    void AutoSave();
    void startCheck(Task check);
    /// Wraps a handler so that it hears the answer only if no other task has been started since.
    template <class Answer>
    std::function<void(Answer)> unlessOvertaken(void (CloudSync::*handler)(const Answer&));
    void onSnapshotsList(const std::optional<GamesService::SnapshotNames>& names);
    void onSnapshotLoaded(const std::optional<Snapshot>& snapshot);
    void decide(const Snapshot& snapshot, const Record& record);
    void offerChoice(SyncPopup::Reason reason, const Tally& inCloud, const Record& record);
    void snapshotsave();
    void restore(const Record& record);
    void finish();

    const OnlineContext& context_;
    Notice& notice_;
    SaveIndicator indicator_;
    RetrievePopup retrieve_;
    SyncPopup sync_;
    ReachabilityMonitor probe_;
    Timers probeDeadline_;
    Task task_ = Task::none;
    int tasksStarted_ = 0;
};

} // namespace qm

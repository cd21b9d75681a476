#pragma once

#include "store/online/local/cloud_folder.hpp"
#include "store/online/local/local_sign_in.hpp"

namespace qm {

/// The games service over a `CloudFolder`. Requests are served in the order in which they were made, so
/// one may follow `connect` at once. Why one failed goes to standard error.
class LocalGames final : public GamesService {
public:
    LocalGames(const Host& host, const LocalSignIn& account, Clip leaderboardWindow);

    void connect(Outcome done) override;
    void disconnect() override { profile_.clear(); }
    bool connected() const override { return !profile_.empty(); }

    void submitScore(const std::string& leaderboard, int score, const std::string& tag) override;
    void showLeaderboard(const std::string& leaderboard) override;
    void listSnapshots(std::function<void(std::optional<SnapshotNames>)> done) override;
    void loadSnapshot(const std::string& name, std::function<void(std::optional<Snapshot>)> done) override;
    void saveSnapshot(Snapshot snapshot, Outcome done) override;

    /// False if the leaderboard was not open.
    bool closeWindow();

private:
    /// Runs `work` after the latency, and tells `done` whether it came through without throwing.
    void serve(std::function<void()> work, Outcome done = {});
    /// The same for work that has a result.
    template <class Result>
    void fetch(std::function<Result()> work, std::function<void(std::optional<Result>)> done);
    /// Throws while not connected.
    const std::string& profile() const;
    void openWindow(const std::string& leaderboard);

    System& system_;
    const LocalSignIn& account_;
    CloudFolder folder_;
    Clip window_;
    std::string profile_; ///< whom it is connected as
    Timers timers_;
};

} // namespace qm

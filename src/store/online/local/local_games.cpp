#include "store/online/local/local_games.hpp"

#include "platform/options.hpp"

#include <algorithm>

namespace qm {
namespace {

struct Standing {
    std::string_view profile;
    std::optional<int> score;
};

void showStanding(const Clip& row, const Standing& standing, bool isPlayer) {
    row["portrait"].gotoAndStop(profileNumber(standing.profile));
    row["name"].setText(std::string(standing.profile));
    row["score"].setText(standing.score ? std::to_string(*standing.score) : "–");
    row["medal"].setVisible(standing.score.has_value());
    row["own"].setVisible(isPlayer);
}

} // namespace

LocalGames::LocalGames(const Host& host, const LocalSignIn& account, Clip leaderboardWindow)
    : system_(host.system), account_(account), folder_(host.options.cloudDir),
      window_(std::move(leaderboardWindow)), timers_(host.stage) {
    window_["close_btn"].on(Pointer::click, [this] { closeWindow(); });
}

void LocalGames::serve(std::function<void()> work, Outcome done) {
    timers_.after(localLatency, [this, work = std::move(work), done = std::move(done)] {
        bool succeeded = false;
        try {
            work();
            succeeded = true;
        } catch (const std::runtime_error& error) {
            system_.warn(std::string("games service: ") + error.what());
        }
        if (done)
            done(succeeded);
    });
}

template <class Result>
void LocalGames::fetch(std::function<Result()> work, std::function<void(std::optional<Result>)> done) {
    const auto result = std::make_shared<std::optional<Result>>();
    serve([result, work = std::move(work)] { *result = work(); },
          [result, done = std::move(done)](bool) { done(std::move(*result)); });
}

void LocalGames::connect(Outcome done) {
    disconnect();
    const auto work = [this] {
        if (!account_.signedIn())
            throw std::runtime_error("nobody is signed in");
        folder_.requireWritable();
        profile_ = account_.profile();
    };
    serve(work, std::move(done));
}

void LocalGames::submitScore(const std::string& leaderboard, int score, const std::string& tag) {
    serve([=, this] { folder_.submitScore(profile(), leaderboard, score, tag); });
}

void LocalGames::showLeaderboard(const std::string& leaderboard) {
    serve([=, this] { openWindow(leaderboard); });
}

void LocalGames::listSnapshots(std::function<void(std::optional<SnapshotNames>)> done) {
    fetch<SnapshotNames>([this] { return folder_.listSnapshots(profile()); }, std::move(done));
}

void LocalGames::loadSnapshot(const std::string& name, std::function<void(std::optional<Snapshot>)> done) {
    fetch<Snapshot>([=, this] { return folder_.loadSnapshot(profile(), name); }, std::move(done));
}

void LocalGames::saveSnapshot(Snapshot snapshot, Outcome done) {
    serve([this, snapshot = std::move(snapshot)] { folder_.saveSnapshot(profile(), snapshot); },
          std::move(done));
}

bool LocalGames::closeWindow() {
    const bool wasOpen = window_.visible();
    window_.hide();
    return wasOpen;
}

const std::string& LocalGames::profile() const {
    if (!connected())
        throw std::runtime_error("not connected");
    return profile_;
}

void LocalGames::openWindow(const std::string& leaderboard) {
    std::vector<Standing> standings;
    for (const std::string_view name : profiles)
        standings.push_back({name, folder_.bestScore(name, leaderboard)});
    std::ranges::stable_sort(standings, std::greater(), &Standing::score);

    int place = 0;
    for (const Standing& standing : standings)
        showStanding(window_.child("row", ++place), standing, standing.profile == profile());
    window_.show();
}

} // namespace qm

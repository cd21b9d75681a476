#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the game needs of a sign-in service and a games service. Each request is answered at most once,
// and never inside the call that made it.

namespace qm {

using Outcome = std::function<void(bool succeeded)>;

class SignInService {
public:
    virtual ~SignInService() = default;

    virtual bool signedIn() const = 0;
    /// As whoever last used this device, without showing anything.
    virtual void silentSignIn(Outcome done) = 0;
    /// Through the service's own screen. A request made while that is open is dropped.
    virtual void signIn(Outcome done) = 0;
    virtual void signOut(Outcome done) = 0;
};

/// A saved game in the cloud. Of two copies with one name, the one saved last stays.
struct Snapshot {
    std::string name;
    std::string content;
    std::string description;
    std::string cover; ///< a PNG picture; it is saved, but not loaded
    int progress = 0;
    int playedTime = 0;
};

/// The leaderboards and snapshots of the account that is signed in. Requests fail while not connected.
class GamesService {
public:
    virtual ~GamesService() = default;

    virtual void connect(Outcome done) = 0;
    virtual void disconnect() = 0;
    virtual bool connected() const = 0;

    virtual void submitScore(const std::string& leaderboard, int score, const std::string& tag) = 0;
    /// Opens the service's own window on the best scores of all time.
    virtual void showLeaderboard(const std::string& leaderboard) = 0;

    using SnapshotNames = std::vector<std::string>;
    // These two answer nothing for a failure, and never from a cache.
    virtual void listSnapshots(std::function<void(std::optional<SnapshotNames>)> done) = 0;
    virtual void loadSnapshot(const std::string& name, std::function<void(std::optional<Snapshot>)> done) = 0;
    virtual void saveSnapshot(Snapshot snapshot, Outcome done) = 0;
};

} // namespace qm

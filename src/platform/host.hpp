#pragma once

#include <chrono>
#include <string>

namespace qm {

class Audio;
class Files;
class Network;
class Record;
class Stage;
struct Options;

/// What is left of the operating system once display, sound, files and network are counted out.
class System {
public:
    virtual ~System() = default;

    virtual std::chrono::system_clock::time_point wallClock() const = 0;
    /// Hands an address to the user's browser or mail program. Nothing comes back.
    virtual void openLink(const std::string& address) = 0;
    /// Ends the application once the running handler has returned.
    virtual void quit() = 0;
    /// The same with a message for the user and a status that tells of failure.
    virtual void fail(const std::string& message) = 0;
    /// A line for whoever watches standard error.
    virtual void warn(const std::string& message) = 0;
    /// Lets a host that watches the game see each analytics event, `{name, parameters}`, as it is logged.
    virtual void eventLogged(const Record& /*event*/) {}
};

/// All that the game can reach of the world. The window supplies one; the driver supplies another.
struct Host {
    Stage& stage;
    Audio& audio;
    Files& storage;  ///< the player's private directory
    Files& packages; ///< the archives that come with the game
    Network& network;
    System& system;
    const Options& options;
};

/// The game as its host sees it, beside the stage.
class Application {
public:
    virtual ~Application() = default;

    virtual void deactivate() = 0;
    virtual void activate() = 0;
    virtual void backKey() = 0;
    /// A change to `Host::storage` did not reach the disk. What went wrong has gone to standard error.
    virtual void notSaved(const std::string& /*name*/) {}
};

} // namespace qm

#pragma once

#include "platform/display/stage.hpp"
#include "platform/files/directory_files.hpp"
#include "platform/options.hpp"
#include "platform/record/value.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qm {
class Renderer;
}

namespace qm::drive {

/// What the game has sent out into the world.
struct Output {
    List sounds;
    List links;
    List events;
};

/// The real game on a virtual clock, without window or speaker. All that can be done to it is what a player
/// or the system can do, and each such act throws `Failure` if the game reports a fault or has ended.
class Device {
public:
    using WallTime = std::chrono::system_clock::time_point;

    /// Launches the game, which holds its storage until the device is dropped, also through `kill`. The
    /// options' paths are complete.
    Device(Options options, WallTime wallClock);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // Acts.

    void press(Point point);
    void move(Point point);
    void release();
    /// Lets time pass frame by frame. While a request is under way it passes no faster than real time.
    void wait(Duration length);
    void waitFrame();
    void backKey();
    void background();
    void foreground();
    /// Drops the game without a farewell and launches it again.
    void kill();
    /// As by the window's close button.
    void close();
    /// Leaves no space on the storage's disk, or frees some again.
    void fillDisk(bool full);
    /// Sets the calendar, as the user of a machine can; it runs on from there.
    void setWallClock(WallTime time);

    /// The acts since the last call, as commands that repeat them.
    std::vector<std::string> takeJournal();
    /// Is given each turn of the game to run: for a tool that times them.
    std::function<void(const std::function<void()>& turn)> aroundTurn;
    /// The size in pixels of the picture that a renderer made from now on paints.
    Point screenSize{stageWidth, stageHeight};

    // Looking changes nothing.

    const Options& options() const { return options_; }
    WallTime wallClock() const;
    const Stage& stage() const;
    bool ended() const;
    bool awaitsNetwork() const;
    std::string screen() const;
    Record settings() const;
    /// The loaded level's number, its clip and its live record; 0 and empty ones while there is none.
    int level() const;
    Clip levelClip() const;
    Record levelRecord() const;
    /// The output since the last call.
    Output takeOutput();

    /// Made on first use, at `screenSize`: a game that nobody looks at paints nothing.
    Renderer& renderer();
    /// Brings the renderer's picture up to date, and gives the box that was painted.
    Rect paint();

private:
    struct Launch;

    void turn(const std::function<void()>& act);
    /// Carries out the game's writes, and tells it of those that failed.
    void writeOut();
    void log(std::string command);

    Options options_;
    bool diskFull_ = false;
    Output output_;
    FolderLock lock_;
    std::unique_ptr<Launch> launch_;
    std::vector<std::string> journal_;
    Duration unloggedWait_{};
};

} // namespace qm::drive

#pragma once

#include "drive/driver.hpp"

namespace qm::drive {

/// A new directory among the temporary files, which goes with this object.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct Setup {
    int fromLevel = 0; ///< as `--from-level`; 0 for a first launch
    Options options;   ///< an empty `storage` stands for a scratch directory
    /// The files that the storage directory holds beforehand may be written here.
    std::function<void(const std::filesystem::path& storage)> prepare;
    Device::WallTime wallClock{std::chrono::sys_days{std::chrono::year{2030} / 6 / 1}};
};

/// A game of its own with its driver, in this process: for tests and tools.
class Session {
public:
    explicit Session(const Setup& setup = {});

    /// Runs the commands of a script and gives the answer to the last. The `Failure` of one names it.
    Record play(std::string_view script);
    /// From start-up, chooses the language in the settings and returns to the title.
    void chooseLanguage(const Language& language);
    /// Closes whatever popups, panels, hint pictures and adverts are open.
    void closePopups();
    /// A shell command that repeats all that has been done so far.
    std::string reproduction();

    Device& device() { return device_; }
    Driver& driver() { return driver_; }

private:
    /// Lets `acts` work on the device directly, and keeps their gestures for the reproduction.
    void improvise(const std::function<void()>& acts);
    void keepJournal();

    ScratchDirectory scratch_;
    int fromLevel_;
    Device device_;
    Driver driver_{device_};
    Words transcript_;
    bool improvising_ = false; ///< stays true when an improvisation throws
};

} // namespace qm::drive

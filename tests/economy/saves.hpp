#pragma once

#include "drive/session.hpp"
#include "platform/files/directory_files.hpp"
#include "platform/host.hpp"
#include "store/settings_record.hpp"

#include <gtest/gtest.h>

namespace qm {

/// A player's settings with their file, and no game around them.
class Saves final : public System {
public:
    Saves() {
        settings.set(key::validityMark, 0);
        settings.MainStorage();
    }

    /// What a launch after a crash at this moment would find.
    SettingsRecord& onDisk() {
        reread_.emplace(files_, *this).read();
        return *reread_;
    }

    std::chrono::system_clock::time_point wallClock() const override { return {}; }
    void openLink(const std::string&) override {}
    void quit() override {}
    void fail(const std::string& message) override { ADD_FAILURE() << message; }
    void warn(const std::string& message) override { ADD_FAILURE() << message; }

private:
    drive::ScratchDirectory directory_;
    DirectoryFiles files_{directory_.path()};
    std::optional<SettingsRecord> reread_;

public:
    SettingsRecord settings{files_, *this};
};

} // namespace qm

#pragma once

#include "platform/files/directory_files.hpp"
#include "platform/host.hpp"
#include "platform/record/encoding.hpp"
#include "store/progress_store.hpp"

#include <cstdlib>
#include <gtest/gtest.h>

namespace qm {

/// A storage directory on which the store can be launched again and again.
class Device final : public System {
public:
    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() override {
        EXPECT_TRUE(failures.empty()) << failures.front();
        std::filesystem::remove_all(directory);
    }

    /// Drops the running store, and starts another as the game does.
    ProgressStore& launch() {
        store_.emplace(files, *this);
        store_->readBlocks();
        store_->settings.read();
        return *store_;
    }

    void put(std::string_view name, const Record& record) { files.replace(name, encodeAmf3(record)); }
    Record get(std::string_view name) const { return decodeAmf3(files.read(name).value()).asRecord(); }

    std::chrono::system_clock::time_point wallClock() const override { return {}; }
    void openLink(const std::string&) override {}
    void quit() override {}
    /// The game gives up at the end of the turn; a test that expects it takes the message.
    void fail(const std::string& message) override { failures.push_back(message); }
    void warn(const std::string& message) override { warnings.push_back(message); }

    const std::filesystem::path directory = makeDirectory();
    /// Hears the name of each call to the system, and may throw to make it fail.
    std::function<void(std::string_view call)> beforeEachCall = [](std::string_view) {};
    DirectoryFiles files{directory, [this](std::string_view call) { beforeEachCall(call); }};
    std::vector<std::string> warnings;
    std::vector<std::string> failures;

private:
    static std::filesystem::path makeDirectory() {
        std::string pattern = std::filesystem::temp_directory_path() / "quillmoor-store-XXXXXX";
        return mkdtemp(pattern.data());
    }

    std::optional<ProgressStore> store_;
};

inline constexpr std::string_view settingsFile = SettingsRecord::fileName;
inline constexpr std::string_view firstBlockFile = "File1to10.conf";

/// Makes `level` the current one, unlocked, of a player who has reached the title.
inline void choose(SettingsRecord& settings, int level) {
    settings.set(key::tcoin, 0);
    settings.set(key::ssst, level);
    settings.insert(key::arrWaitingRemove, level);
}

inline LevelProgress progressAt(int step) {
    return Record::of({{"saved", true}, {"puzzle1", step}});
}

} // namespace qm

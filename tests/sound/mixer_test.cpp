#include "platform/files/directory_files.hpp"
#include "platform/package/package.hpp"
#include "platform/sound/mixer.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <thread>
#include <unistd.h>

namespace qm {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t bufferSamples = 2048;

/// SDL takes its driver from the environment when the mixer opens the device, at the first sound.
class Mixing : public testing::Test {
protected:
    ~Mixing() override {
        for (const char* variable : {"SDL_AUDIODRIVER", "AUDIODEV", "SDL_DISKAUDIOFILE"})
            unsetenv(variable);
        std::filesystem::remove(output);
    }

    /// What the device has played so far, as SDL's disk driver writes it: mono, 16 bits.
    std::vector<std::int16_t> played() const {
        std::ifstream file(output, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
        if (!samples.empty()) // nothing may have been written yet, and memcpy takes no null pointer
            std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
        return samples;
    }

    /// Until `done` holds of what has been played, for five seconds at most.
    void awaitPlayed(const std::function<bool(const std::vector<std::int16_t>&)>& done) const {
        for (int turn = 0; turn < 500 && !done(played()); ++turn)
            std::this_thread::sleep_for(10ms);
    }

    void playOnDisk() const {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    }

    const Sound collect =
        Package::read(DirectoryFiles(QUILLMOOR_PACKAGES).read("QM_1.qmp").value()).sound("collect_1");
    const std::string output =
        std::filesystem::temp_directory_path() / ("quillmoor-sound-" + std::to_string(getpid()) + ".raw");
};

bool isSilent(std::span<const std::int16_t> samples) {
    return std::ranges::all_of(samples, [](std::int16_t sample) { return sample == 0; });
}

TEST_F(Mixing, WithoutASoundDeviceIsSilentAlsoOnTheTerminal) {
    ASSERT_TRUE(collect);
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "quillmoor-no-such-device", 1);
    testing::internal::CaptureStderr();
    {
        const auto audio = openMixer();
        EXPECT_EQ(audio->play(collect, 1, 1), 0);
        audio->stop(0);
        audio->stopAll();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Mixing, PlaysAtItsVolumeUntilStopped) {
    playOnDisk();
    {
        const auto audio = openMixer();
        EXPECT_NE(audio->play(collect, 0, Audio::forever), 0);
        awaitPlayed([](const auto& samples) { return samples.size() > 4 * bufferSamples; });
    }
    EXPECT_TRUE(isSilent(played())) << "at volume 0";

    const auto audio = openMixer();
    const Audio::Channel channel = audio->play(collect, 1, Audio::forever);
    awaitPlayed([](const auto& samples) { return !isSilent(samples); });
    ASSERT_FALSE(isSilent(played()));

    audio->stop(channel);
    const std::size_t atStop = played().size();
    awaitPlayed([&](const auto& samples) { return samples.size() > atStop + 2 * bufferSamples; });
    const std::vector<std::int16_t> samples = played();
    ASSERT_GT(samples.size(), atStop + 2 * bufferSamples);
    EXPECT_TRUE(isSilent(std::span(samples).last(bufferSamples))) << "after the stop";
}

} // namespace
} // namespace qm

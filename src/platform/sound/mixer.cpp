#include "platform/sound/mixer.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

namespace qm {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 2048;
constexpr int voiceCount = 16;
constexpr std::uint32_t longestEffectSamples = 8 * sampleRate;

using Ogg = std::shared_ptr<const std::string>;

SDL_RWops* reader(const Ogg& ogg) {
    return SDL_RWFromConstMem(ogg->data(), static_cast<int>(ogg->size()));
}

/// Without decoding: the header of an Ogg stream's last page counts the samples up to its end.
std::uint32_t lengthInSamples(const std::string& ogg) {
    constexpr std::size_t countOffset = 6;
    std::uint32_t count = 0;
    if (const std::size_t page = ogg.rfind("OggS");
        page != ogg.npos && page + countOffset + sizeof count <= ogg.size())
        std::memcpy(&count, &ogg[page + countOffset], sizeof count);
    return SDL_SwapLE32(count);
}

int mixerVolume(double volume) {
    return static_cast<int>(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME);
}

/// ALSA would tell the terminal of every place where it looked for a sound card that is not there.
void ignoreAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                const char* /*format*/, ...) {}

bool openDevice() {
    snd_lib_error_set_handler(ignoreAlsa);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // In the sounds' own format, so that none is resampled; SDL converts the mix if the device needs it.
    if (Mix_OpenAudioDevice(sampleRate, MIX_DEFAULT_FORMAT, 1, bufferSamples, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(voiceCount);
    return true;
}

class Mixer final : public Audio {
public:
    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    ~Mixer() override {
        if (hasDevice_ != true)
            return;
        stopAll();
        effects_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Channel play(const Sound& sound, double volume, int times) override {
        if (!hasDevice_.has_value())
            hasDevice_ = openDevice();
        if (!*hasDevice_ || !sound || times < 1)
            return 0;
        ++latest_;
        if (lengthInSamples(*sound.ogg) > longestEffectSamples)
            playTune(sound.ogg, volume, times);
        else
            playEffect(sound.ogg, volume, times);
        return latest_;
    }

    void stop(Channel channel) override {
        if (channel == 0)
            return;
        if (channel == tune_.channel)
            stopTune();
        for (int voice = 0; voice < voiceCount; ++voice)
            if (voices_[voice] == channel)
                Mix_HaltChannel(voice);
    }

    void stopAll() override {
        stopTune();
        if (hasDevice_ == true)
            Mix_HaltChannel(-1);
    }

private:
    struct Effect {
        std::weak_ptr<const std::string> ogg;
        std::shared_ptr<Mix_Chunk> samples;
    };

    struct Tune {
        Channel channel = 0;
        Ogg ogg; ///< the stream reads from it
        std::shared_ptr<Mix_Music> stream;
    };

    void playTune(const Ogg& ogg, double volume, int times) {
        stopTune();
        tune_ = {latest_, ogg, {Mix_LoadMUS_RW(reader(ogg), SDL_TRUE), Mix_FreeMusic}};
        Mix_VolumeMusic(mixerVolume(volume));
        Mix_PlayMusic(tune_.stream.get(), times == forever ? -1 : times);
    }

    void stopTune() {
        tune_.stream.reset();
        tune_ = {};
    }

    void playEffect(const Ogg& ogg, double volume, int times) {
        const int voice = Mix_GroupAvailable(-1);
        if (voice < 0)
            return;
        voices_[voice] = latest_;
        Mix_Volume(voice, mixerVolume(volume));
        Mix_PlayChannel(voice, decoded(ogg), times == forever ? -1 : times - 1);
    }

    Mix_Chunk* decoded(const Ogg& ogg) {
        std::erase_if(effects_, [](const Effect& effect) { return effect.ogg.expired(); });
        for (const Effect& effect : effects_)
            if (effect.ogg.lock() == ogg)
                return effect.samples.get();
        effects_.push_back({ogg, {Mix_LoadWAV_RW(reader(ogg), SDL_TRUE), Mix_FreeChunk}});
        return effects_.back().samples.get();
    }

    std::optional<bool> hasDevice_; ///< not asked before the first sound, which keeps it out of the launch
    Channel latest_ = 0;
    std::array<Channel, voiceCount> voices_{};
    std::vector<Effect> effects_;
    Tune tune_;
};

} // namespace

std::unique_ptr<Audio> openMixer() {
    return std::make_unique<Mixer>();
}

} // namespace qm

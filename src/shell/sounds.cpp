#include "shell/sounds.hpp"

#include "platform/package/package.hpp"
#include "store/settings_record.hpp"

namespace qm {
namespace {

constexpr double effectVolume = 1;
constexpr double musicVolume = 0.5;

} // namespace

Sounds::Sounds(Audio& audio, const Library& library, const SettingsRecord& settings,
               std::function<bool()> effectsOn)
    : audio_(audio), library_(library), settings_(settings), effectsOn_(std::move(effectsOn)) {}

void Sounds::Playsound1(std::string_view name) {
    if (effectsOn_())
        audio_.play(library_.sound(name), effectVolume, 1);
}

void Sounds::mainplaysound() {
    if (musicPlaying_ || !settings_[key::musicOn])
        return;
    audio_.play(library_.sound("Mainsound"), musicVolume, Audio::forever);
    musicPlaying_ = true;
}

void Sounds::soundOff() {
    audio_.stopAll();
    musicPlaying_ = false;
}

} // namespace qm

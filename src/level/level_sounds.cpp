#include "level/level_sounds.hpp"

#include "platform/display/stage.hpp"

#include <utility>

namespace qm {
namespace {

constexpr double musicVolume = 0.4;
constexpr double effectVolume = 0.8;
constexpr double repeatedEffectVolume = 1;

} // namespace

LevelSounds::LevelSounds(CommonCode& objCommon, Package package, std::string suffix)
    : objCommon_(objCommon), package_(std::move(package)), suffix_(std::move(suffix)),
      timers_(objCommon.stage) {}

void LevelSounds::playsound(const Cue& cue) {
    playEffect(cue.name, cue.times);
    if (!cue.second.empty())
        timers_.after(cue.gap, [this, name = cue.second] { playEffect(name, 1); });
}

void LevelSounds::playEffect(std::string_view name, int times) {
    if (name.empty() || !objCommon_.effctsound)
        return;
    const std::string fullName = std::string(name) + suffix_;
    if (const Sound sound = package_.sound(fullName))
        objCommon_.audio.play(sound, times > 1 ? repeatedEffectVolume : effectVolume, times);
    else
        objCommon_.stage.fault("the level has no sound " + fullName);
}

void LevelSounds::gamesound() {
    stopMusic();
    if (objCommon_.bgsoundon)
        mySoundChanel_ =
            objCommon_.audio.play(objCommon_.library.sound("soundBg"), musicVolume, Audio::forever);
    else
        soundoff();
}

void LevelSounds::stopMusic() {
    objCommon_.audio.stop(std::exchange(mySoundChanel_, 0));
}

void LevelSounds::soundoff() {
    timers_.cancelAll();
    objCommon_.audio.stopAll();
}

} // namespace qm

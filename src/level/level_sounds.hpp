#pragma once

#include "level/common_code.hpp"
#include "level/rules/cue.hpp"
#include "platform/package/package.hpp"
#include "platform/time/timers.hpp"

#include <string>

namespace qm {

/// A level's effects and music, as far as the player's switches allow them.
class LevelSounds {
public:
    LevelSounds(CommonCode& objCommon, Package package, std::string suffix);

    void playsound(const Cue& cue);
    /// Starts the music from its beginning, or, if it is switched off, stops every sound.
    void gamesound();
    void stopMusic();
    void soundoff();

private:
    void playEffect(std::string_view name, int times);

    CommonCode& objCommon_;
    Package package_;
    std::string suffix_;
    Timers timers_;
    Audio::Channel mySoundChanel_ = 0;
};

} // namespace qm

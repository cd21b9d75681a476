#pragma once

#include "platform/sound/audio.hpp"

#include <functional>
#include <string_view>

namespace qm {

class Library;
class SettingsRecord;

/// The interface's sounds and the menu music. Levels play their own.
class Sounds {
public:
    /// `effectsOn` is asked before each sound, since a running level has the switch in its own hands.
    Sounds(Audio& audio, const Library& library, const SettingsRecord& settings,
           std::function<bool()> effectsOn);

    /// Plays an interface sound once, if effects are on.
    void Playsound1(std::string_view name);
    /// The click of nearly every button.
    void btnSoundFun() { Playsound1("clicknew1"); }
    /// Starts the menu music, if music is on and it is not playing already.
    void mainplaysound();
    /// Stops everything that sounds, a level's sounds included.
    void soundOff();

private:
    Audio& audio_;
    const Library& library_;
    const SettingsRecord& settings_;
    std::function<bool()> effectsOn_;
    bool musicPlaying_ = false;
};

} // namespace qm

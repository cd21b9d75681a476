#pragma once

#include "platform/display/clip.hpp"
#include "platform/host.hpp"
#include "store/online/services.hpp"
#include "store/settings_record.hpp"

namespace qm {

/// What signing in and cloud saving need of the game around them.
class OnlineSurroundings {
public:
    virtual ~OnlineSurroundings() = default;

    /// Plays the click of a button.
    virtual void btnSoundFun() = 0;
    /// The network was unreachable when it was last looked at.
    virtual bool isNetworkFailed() const = 0;
    /// The current level is loading or running.
    virtual bool onLevelPage() const = 0;
    /// The snapshot's cover, as a PNG picture.
    virtual std::string coverImg() = 0;
    /// An account has been signed in or out.
    virtual void accountChanged() = 0;
    /// The settings have been replaced by those from the cloud.
    virtual void settingsRestored() = 0;
};

/// What `Account` and `CloudSync` work with. All of it outlives them.
struct OnlineContext {
    const Host& host;
    SettingsRecord& settings;
    SignInService& signIn;
    GamesService& games;
    OnlineSurroundings& game;
    Clip root; ///< the parent of their popups
};

} // namespace qm

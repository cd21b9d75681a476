#pragma once

#include "platform/package/package.hpp"

#include <functional>
#include <string_view>

namespace qm {

/// What the economy asks of the game around it.
class EconomySurroundings {
public:
    virtual ~EconomySurroundings() = default;

    /// A class of the panel packages.
    virtual Symbol getClass(std::string_view name) = 0;
    /// Plays an interface sound, if those are on.
    virtual void Playsound1(std::string_view name) = 0;

    /// Refreshes the running level's coin texts; nothing unless a level is past its start screen.
    virtual void updateCoins() = 0;

    /// Asks the player whether to leave for the walkthrough page, and runs `yes` if so.
    virtual void confirmWalkthrough(std::function<void()> yes) = 0;
    virtual void openWalkthroughPage(int level) = 0;

    /// Asks for a rewarded video. What comes of it is told to `Economy::doWatchVideoAction` and
    /// `Economy::stopBusyIndicators`.
    virtual void displayIncentivizedAd() = 0;
    /// Starts a cloud save.
    virtual void CheckNetBeforeSave() = 0;
    /// The earn-coins panel has opened or closed; on the title it hides the version label.
    virtual void shopShown(bool shown) = 0;
};

} // namespace qm

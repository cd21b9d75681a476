#pragma once

#include "services/adverts/adverts.hpp"
#include "services/adverts/house_adverts.hpp"
#include "shell/shell_context.hpp"

namespace qm {

class Economy;
class Lifecycle;

/// The adverts in their place: who hears of them, and what the level page asks for. Which start-up step
/// or screen asks for which is in `GameShell::enter`.
class Advertising {
public:
    Advertising(const ShellContext& shell, Lifecycle& lifecycle, Economy& economy,
                const Analytics& analytics);

    Adverts& adverts() { return adverts_; }
    HouseAdverts& provider() { return provider_; }

    /// Entry step: the banner, and after the first level an interstitial.
    void enterLevelPage();

private:
    const ShellContext& shell_;
    HouseAdverts provider_;
    Adverts adverts_;
    Timers timers_;
};

} // namespace qm

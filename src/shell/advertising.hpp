#pragma once

#include "services/adverts/adverts.hpp"
#include "services/adverts/house_adverts.hpp"
#include "shell/shell_context.hpp"

namespace qm {

class Economy;
class Lifecycle;

/// The adverts in their place: which start-up step or screen asks for which, and who hears of them.
class Advertising {
public:
    Advertising(const ShellContext& shell, Lifecycle& lifecycle, Economy& economy,
                const Analytics& analytics);

    Adverts& adverts() { return adverts_; }
    HouseAdverts& provider() { return provider_; }

private:
    void enterLevelPage();

    const ShellContext& shell_;
    HouseAdverts provider_;
    Adverts adverts_;
    Timers timers_;
};

} // namespace qm

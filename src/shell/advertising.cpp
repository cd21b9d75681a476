#include "shell/advertising.hpp"

#include "economy/economy.hpp"
#include "shell/lifecycle.hpp"

namespace qm {
namespace {

constexpr Duration pauseBeforeInterstitial = 500ms;

} // namespace

Advertising::Advertising(const ShellContext& shell, Lifecycle& lifecycle, Economy& economy,
                         const Analytics& analytics)
    : shell_(shell), provider_(shell.host, [&lifecycle] { lifecycle.deActivate(); }),
      adverts_(shell.host.options.services ? &provider_ : nullptr, shell.host.options.adverts, analytics,
               {.continueFun = [&lifecycle] { lifecycle.continueFun(); },
                .doWatchVideoAction = [&economy] { economy.doWatchVideoAction(); },
                .stopBusyIndicators = [&economy] { economy.stopBusyIndicators(); }}),
      timers_(shell.host.stage) {}

void Advertising::enterLevelPage() {
    adverts_.ShowBanner();
    if (shell_.settings[key::currentLevel] != 1)
        timers_.after(pauseBeforeInterstitial, [this] { adverts_.funCalGoogleVideo(); });
}

} // namespace qm

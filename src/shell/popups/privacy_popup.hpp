#pragma once

#include "shell/shell_context.hpp"

namespace qm {

class OutsideLinks;

/// Two pages, over the settings screen, on what the game stores and sends.
class PrivacyPopup {
public:
    PrivacyPopup(const ShellContext& shell, const OutsideLinks& links);

    /// Opens it at its first page.
    void ShowPrivacyPop();

private:
    /// No page button is offered on the way; `wayBack` is shown on arrival.
    void slideTo(double x, const Clip& wayBack);

    const ShellContext& shell_;
    const OutsideLinks& links_;
    Timers timers_;
    Clip popup_;
};

} // namespace qm

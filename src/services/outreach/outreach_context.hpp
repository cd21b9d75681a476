#pragma once

#include "platform/display/clip.hpp"
#include "platform/host.hpp"
#include "platform/options.hpp"
#include "store/settings_record.hpp"

namespace qm {

/// What the prompts and promotions work with.
struct OutreachContext {
    const Host& host;
    SettingsRecord& settings;
    /// The click of a button.
    std::function<void()> btnSoundFun;

    /// An empty link opens nothing.
    void openLink(const std::string& link) const {
        if (!link.empty())
            host.system.openLink(link);
    }

    /// Makes `button` click, take `panel` away and then run `action`, if there is one.
    void closeOn(Pointer kind, const Clip& button, const Clip& panel,
                 std::function<void()> action = {}) const {
        button.on(kind, [this, panel, action = std::move(action)] {
            btnSoundFun();
            panel.hide();
            if (action)
                action();
        });
    }
};

} // namespace qm

#pragma once

#include "platform/host.hpp"
#include "shell/asset_packages.hpp"
#include "shell/sounds.hpp"
#include "shell/timeline.hpp"
#include "store/progress_store.hpp"

namespace qm {

/// What every screen and popup of the shell works with. `GameShell` owns it all.
struct ShellContext {
    const Host& host;
    ProgressStore& store;
    SettingsRecord& settings;
    AssetPackages& packages;
    Sounds& sounds;
    Timeline& timeline;

    /// Makes `button` give the usual click when it is tapped, and then run `action`.
    void onTap(const Clip& button, std::function<void()> action) const {
        button.on(Pointer::click, [&sounds = sounds, action = std::move(action)] {
            sounds.btnSoundFun();
            action();
        });
    }
};

} // namespace qm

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

    /// Has the pictures of a screen that is likely to come next got ready, with those of its panel.
    void prepare(Screen screen, std::string_view panelClass) const {
        timeline.root().prepare(packages.getClass(panelClass));
        timeline.prepare(screen);
    }

    /// Makes `button` give the usual click when it is tapped, and then run `action`.
    void onTap(const Clip& button, std::function<void()> action) const {
        button.on(Pointer::click, [&sounds = sounds, action = std::move(action)] {
            sounds.btnSoundFun();
            action();
        });
    }
};

} // namespace qm

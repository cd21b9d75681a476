#include "shell/popups/save_warning.hpp"

namespace qm {
namespace {

constexpr Duration shownFor = 5s;
/// How often to look whether the packages are in, when a save fails early in start-up.
constexpr Duration packagesAwaited = 500ms;

} // namespace

void SaveWarning::show() {
    if (std::exchange(due_, true))
        return;
    showPlaque();
}

void SaveWarning::showPlaque() {
    if (!shell_.packages.library().getClass("Mtxt") || !shell_.timeline.root()["warnmc"])
        return void(timers_.after(packagesAwaited, [this] { showPlaque(); }));

    const Clip holder = shell_.timeline.root()["warnmc"];
    const Clip plaque = shell_.packages.build("Mtxt", holder, "plaque");
    plaque["txt"].setTextKey("message_not_saved");
    plaque["face"].gotoAndStop("puzzled");
    timers_.after(shownFor, [holder] { holder.removeAdded(); });
}

} // namespace qm

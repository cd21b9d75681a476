#include "shell/screens/level_page.hpp"

#include "levels/catalogue.hpp"
#include "platform/options.hpp"
#include "shell/running_level.hpp"

namespace qm {
namespace {

/// Higher levels are downloaded.
constexpr int lastBundledLevel = 12;
constexpr int lastMapLevel = 50;
constexpr int fullBar = 100;
constexpr Duration homeButtonDelay = 1600ms;

std::string packageName(int level) {
    return "QM_" + std::to_string(level);
}

} // namespace

int lastLevelOffered(const Options& options) {
    return options.addresses.levels.empty() ? lastBundledLevel : lastMapLevel;
}

LevelPage::LevelPage(const ShellContext& shell, RunningLevel& level)
    : shell_(shell), running_(level), loader_(shell.host), downloads_(shell.host.options.levelKey),
      timers_(shell.host.stage) {}

void LevelPage::GameLoadfun(int level) {
    level_ = level;
    SettingsRecord& settings = shell_.settings;
    settings.set(key::currentLevel, level);
    settings.set(key::lastLoadedLevel, level);
    settings.edit(key::levelTally).set("currarr", level);
    shell_.sounds.soundOff();
    shell_.timeline.goTo(Screen::gamePage);
    settings.MainStorage();
}

void LevelPage::enter() {
    page_ = shell_.timeline["loadingPage"];
    showRetryPanel(false);
    page_["refresBtn"].on(Pointer::click, [this] {
        showRetryPanel(false);
        gameload();
    });

    const Clip homebtn = page_["homebtn"];
    homebtn.hide();
    timers_.after(homeButtonDelay, [homebtn] { homebtn.show(); });
    shell_.onTap(homebtn, [this] { goHome(); });

    const bool bundled = level_ <= lastBundledLevel;
    const Clip bar = page_["LoaderBar"];
    bar.setVisible(bundled);
    page_["LoaderBar1"].setVisible(!bundled);
    if (!bundled)
        return gameload();
    bar.onFrame(fullBar, [this] { gameload(); });
    bar.gotoAndPlay(2);
}

void LevelPage::gameload() {
    shell_.sounds.soundOff();
    PackageLoader::Listener listener;
    listener.onComplete = [this](Package package) { loadComple(std::move(package)); };
    listener.onError = [this](const std::string& reason) { ErrorOnLoading(reason); };
    if (level_ <= lastBundledLevel)
        return loader_.load(packageName(level_), std::move(listener));

    listener.onProgress = [this](double share) {
        page_["LoaderBar1"].gotoAndStop(static_cast<int>(share * fullBar));
    };
    listener.unwrap = [this](std::string_view download) { return downloads_.admit(level_, download); };
    const std::string& folder = shell_.host.options.addresses.levels;
    const std::string file = packageName(level_) + std::string(Package::extension);
    loader_.download(folder.empty() ? "" : folder + file, std::move(listener));
}

const LevelDefinition& LevelPage::rules() {
    if (level_ > lastBundledLevel)
        return downloads_.rules();
    const LevelDefinition* own = findLevel(level_);
    return own ? *own : throw PackageError("this game has no rules for it");
}

void LevelPage::loadComple(Package package) {
    const LevelDefinition* definition = nullptr;
    try {
        definition = &rules();
    } catch (const PackageError& error) {
        return ErrorOnLoading(error.what());
    }

    shell_.sounds.soundOff();
    shell_.settings.insert(key::unlockedLevels, level_);
    shell_.settings.MainStorage();
    // A level that has its input off lets taps through, and they must not find the home button.
    page_.hide();
    running_.start(level_, *definition, std::move(package));
}

void LevelPage::ErrorOnLoading(const std::string& reason) {
    shell_.host.system.warn("Level " + std::to_string(level_) + " cannot be loaded: " + reason);
    showRetryPanel(true);
    page_["homebtn"].show();
}

void LevelPage::showRetryPanel(bool shown) const {
    for (const char* name : {"refresBtn", "weak", "txtInfo1", "txtInfo2"})
        page_[name].setVisible(shown);
    page_["loadtxt"].setVisible(!shown);
}

void LevelPage::goHome() {
    loader_.cancel();
    shell_.timeline.goTo(Screen::gameselection);
}

} // namespace qm

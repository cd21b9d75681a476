#include "shell/asset_packages.hpp"

#include "platform/display/stage.hpp"
#include "platform/host.hpp"

#include <array>

namespace qm {
namespace {

constexpr std::array panelPackages{"TITLE_panel", "EARNCOIN_panel",    "ENTEREXIT_panel", "LEVELS_panel",
                                   "HSW_panel",   "ACHIEVEMENT_panel", "LANGUAGE_panel"};

} // namespace

AssetPackages::AssetPackages(const Host& host) : host_(host), commonLoader_(host), panelLoader_(host) {}

void AssetPackages::loadMain(std::function<void()> done) {
    load(commonLoader_, "main", std::move(done));
}

void AssetPackages::loadPanels(std::function<void()> done) {
    allLoaded_ = std::move(done);
    chainsLoading_ = 2;
    load(commonLoader_, "Kestrove_CUI", [this] { finishChain(); });
    loadPanel(0);
}

Symbol AssetPackages::getClass(std::string_view name) const {
    Symbol symbol = library_.getClass(name);
    if (!symbol)
        host_.stage.fault("no package defines the class " + std::string(name));
    return symbol;
}

Clip AssetPackages::build(std::string_view className, const Clip& holder, std::string_view name) const {
    holder.removeAdded();
    return holder.add(getClass(className), name);
}

void AssetPackages::load(PackageLoader& loader, std::string_view name, std::function<void()> done) {
    PackageLoader::Listener listener;
    listener.onComplete = [this, done = std::move(done)](Package package) {
        library_.add(std::move(package));
        done();
    };
    listener.onError = [this, name](const std::string& reason) {
        host_.system.fail("The package " + std::string(name) + " cannot be loaded: " + reason);
    };
    loader.load(name, std::move(listener));
}

void AssetPackages::loadPanel(std::size_t index) {
    if (index == panelPackages.size())
        return finishChain();
    load(panelLoader_, panelPackages[index], [this, index] { loadPanel(index + 1); });
}

void AssetPackages::finishChain() {
    if (--chainsLoading_ == 0)
        allLoaded_();
}

} // namespace qm

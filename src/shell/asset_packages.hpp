#pragma once

#include "platform/package/package_loader.hpp"

namespace qm {

/// The packages that stay loaded for the whole run, and the classes and sounds that they define.
/// The game cannot do without any of them: one that fails to load ends it with a message.
class AssetPackages {
public:
    explicit AssetPackages(const Host& host);

    void loadMain(std::function<void()> done);
    /// Loads the levels' common interface and, beside it, the seven panel packages one after another.
    /// `done` runs when all eight are in.
    void loadPanels(std::function<void()> done);

    const Library& library() const { return library_; }
    /// A name that no package defines is a fault.
    Symbol getClass(std::string_view name) const;
    /// Makes an instance of a class the only one in `holder`.
    Clip build(std::string_view className, const Clip& holder, std::string_view name) const;

private:
    void load(PackageLoader& loader, std::string_view name, std::function<void()> done);
    void loadPanel(std::size_t index);
    void finishChain();

    const Host& host_;
    Library library_;
    PackageLoader commonLoader_;
    PackageLoader panelLoader_;
    int chainsLoading_ = 0;
    std::function<void()> allLoaded_;
};

} // namespace qm

#pragma once

#include "platform/network/network.hpp"
#include "platform/package/package.hpp"
#include "platform/time/timers.hpp"

namespace qm {

class Files;
struct Host;

/// Loads one package at a time: a new load, `cancel` or the loader's end drops the one under way.
/// Each load ends in `onComplete` or `onError`, never inside the call that started it; either may start
/// the next load or destroy the loader.
class PackageLoader {
public:
    struct Listener {
        std::function<void(Package)> onComplete;
        std::function<void(const std::string& reason)> onError;
        std::function<void(double share)> onProgress; ///< from 0 to 1; may be left out
        /// May be left out. Gives the archive inside what was fetched, or throws `PackageError` to refuse it.
        std::function<std::string(std::string_view fetched)> unwrap;
    };

    explicit PackageLoader(const Host& host);

    /// A package that comes with the game, by its bare name ("QM_1").
    void load(std::string_view name, Listener listener);
    void download(std::string address, Listener listener);
    void cancel();

private:
    Files& packages_;
    Network& network_;
    Transfer transfer_;
    Timers timers_;
};

} // namespace qm

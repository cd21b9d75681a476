#include "platform/package/package_loader.hpp"

#include "platform/files/files.hpp"
#include "platform/host.hpp"

namespace qm {

namespace {

constexpr std::size_t largestDownload = 64 << 20;
constexpr Duration longestDownload = 10min;

/// Ends a load. `fetch` gives the archive, or throws.
void conclude(const PackageLoader::Listener& listener, const std::function<std::string()>& fetch) {
    Package package;
    try {
        package = Package::read(listener.unwrap ? listener.unwrap(fetch()) : fetch());
    } catch (const std::runtime_error& error) {
        return listener.onError(error.what());
    }
    if (listener.onProgress)
        listener.onProgress(1);
    listener.onComplete(std::move(package));
}

} // namespace

PackageLoader::PackageLoader(const Host& host)
    : packages_(host.packages), network_(host.network), timers_(host.stage) {}

void PackageLoader::load(std::string_view name, Listener listener) {
    cancel();
    const auto fetch = [&packages = packages_, file = std::string(name).append(Package::extension)] {
        std::optional<std::string> archive = packages.read(file);
        if (!archive)
            throw PackageError(file + " is missing");
        return std::move(*archive);
    };
    timers_.after(0ms, [fetch, listener = std::move(listener)] { conclude(listener, fetch); });
}

void PackageLoader::download(std::string address, Listener listener) {
    cancel();
    Request request{.address = std::move(address),
                    .onProgress = listener.onProgress,
                    .sizeLimit = largestDownload,
                    .timeLimit = longestDownload};
    request.onDone = [listener = std::move(listener)](Response response) {
        conclude(listener, [&] {
            return response.ok() ? std::move(response.body) : throw PackageError(response.error);
        });
    };
    transfer_ = network_.get(std::move(request));
}

void PackageLoader::cancel() {
    timers_.cancelAll();
    transfer_.reset();
}

} // namespace qm

#include "platform/paint/trial_drawing.hpp"

#include "platform/paint/svg.hpp"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace qm {
namespace {

struct Trial {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::atomic<bool> abandoned = false;
};

} // namespace

bool drawsInTime(std::shared_ptr<const PackageContent> content, double scale, Duration budget) {
    const auto trial = std::make_shared<Trial>();
    try {
        std::thread([trial, content = std::move(content), scale] {
            for (const Drawing& drawing : content->drawings) {
                if (trial->abandoned)
                    return;
                rasteriseSvg(drawing.svg, drawing.bounds, Matrix::scaling(scale, scale));
            }
            const std::scoped_lock lock(trial->mutex);
            trial->done = true;
            trial->ended.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        return false; // no thread to spare: then neither is there time
    }
    std::unique_lock lock(trial->mutex);
    if (trial->ended.wait_for(lock, budget, [&] { return trial->done; }))
        return true;
    trial->abandoned = true;
    return false;
}

} // namespace qm

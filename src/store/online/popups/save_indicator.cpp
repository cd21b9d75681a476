#include "store/online/popups/save_indicator.hpp"

namespace qm {
namespace {

constexpr double shownX = 1120;
constexpr double parkedX = 1346.25;
constexpr Duration slide = 500ms;
constexpr Duration longestShowing = 9000ms;

} // namespace

void SaveIndicator::CheckTimeToSave() {
    clip_.show();
    slideTo(shownX, [this] { clip_["mc"].gotoAndPlay(2); });
    deadline_.after(longestShowing, [this] { park(); });
}

void SaveIndicator::CheckTimeToSaveEnd() {
    if (!clip_.visible())
        return;
    deadline_.cancelAll();
    clip_["mc"].gotoAndStop(1);
    slideTo(parkedX, [this] { park(); });
}

void SaveIndicator::slideTo(double x, std::function<void()> done) {
    sliding_.cancelAll();
    sliding_.tween(clip_, slide, {.position = Point{x, clip_.position().y}}, std::move(done));
}

void SaveIndicator::park() {
    sliding_.cancelAll();
    deadline_.cancelAll();
    clip_["mc"].gotoAndStop(1);
    clip_.setPosition({parkedX, clip_.position().y});
    clip_.hide();
}

} // namespace qm

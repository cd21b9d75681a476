#include "store/online/popups/notice.hpp"

namespace qm {
namespace {

constexpr double restingY = -200;
constexpr Duration slide = 500ms;
constexpr Duration stay = 1800ms;

} // namespace

void Notice::show(const News& news) {
    timers_.cancelAll();
    clip_["txt"].setTextKey(news.textKey);
    clip_.show();
    const auto leave = [this] { slideTo(restingY, [this] { clip_.hide(); }); };
    slideTo(news.y, [this, leave] { timers_.after(stay, leave); });
}

void Notice::slideTo(double y, std::function<void()> done) {
    timers_.tween(clip_, slide, {.position = Point{clip_.position().x, y}}, std::move(done));
}

} // namespace qm

#include "platform/package/definition.hpp"

#include <algorithm>

namespace qm {

Matrix Pose::about(Point pivot) const {
    if (*this == Pose{.offset = offset, .alpha = alpha})
        return Matrix::translation(offset);
    return Matrix::translation(offset + pivot) * Matrix::rotation(rotation) *
           Matrix::skewing(skew.x, skew.y) * Matrix::scaling(scale.x, scale.y) *
           Matrix::translation(Point{} - pivot);
}

bool Definition::shownAt(int frame) const {
    return shown.empty() || std::ranges::any_of(shown, [&](FrameRange range) {
               return range.first <= frame && frame <= range.last;
           });
}

Pose Definition::poseAt(int frame) const {
    if (keys.empty())
        return {};
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin())
        return next->pose;
    const Key& last = *std::prev(next);
    if (next == keys.end() || next->pose == last.pose)
        return last.pose;

    const double share = ease(next->easing, double(frame - last.frame) / (next->frame - last.frame));
    const Pose& from = last.pose;
    const Pose& to = next->pose;
    return {mix(from.offset, to.offset, share), mix(from.rotation, to.rotation, share),
            mix(from.scale, to.scale, share), mix(from.skew, to.skew, share),
            std::clamp(mix(from.alpha, to.alpha, share), 0.0, 1.0)};
}

std::optional<int> Definition::frameOf(std::string_view label) const {
    const auto found = std::ranges::find(labels, label, &Label::name);
    return found == labels.end() ? std::nullopt : std::optional(found->frame);
}

const Drawing* PackageContent::drawingOf(const Definition& definition) const {
    return definition.drawing == Definition::noDrawing ? nullptr : &drawings[definition.drawing];
}

} // namespace qm

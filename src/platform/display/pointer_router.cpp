#include "platform/display/pointer_router.hpp"

#include "platform/display/node.hpp"
#include "platform/display/stage_state.hpp"

#include <algorithm>
#include <utility>

namespace qm {
namespace {

struct Hit {
    Node* clip = nullptr; ///< the clip that takes the pointer
    bool art = false;     ///< or else: there is art here, for the nearest clip above to claim
};

/// `asArt` is set within a clip whose children do not take the pointer for themselves.
Hit hitTest(Node& node, Point inParent, bool asArt) {
    if (!node.visible || node.input == Input::off)
        return {};
    const Matrix toParent = node.toParent();
    if (!toParent.invertible())
        return {};
    const Point point = toParent.inverted()(inParent);
    const Definition& art = node.definition;
    if (!art.mask.empty() && !art.mask.contains(point))
        return {};

    const Drawing* drawing = node.package->drawingOf(art);
    bool onArt = drawing && drawing->bounds.contains(point);
    for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
        const Hit hit = hitTest(**child, point, asArt || art.button || node.input == Input::selfOnly);
        if (hit.clip)
            return hit;
        onArt = onArt || hit.art;
    }
    if (!art.area.empty())
        onArt = art.area.contains(point);

    if (!onArt || node.input == Input::childrenOnly)
        return {};
    return node.named() && !asArt ? Hit{.clip = &node} : Hit{.art = true};
}

void touchIfButton(const Clip& clip) {
    if (const auto node = clip.live(); node && node->definition.button)
        node->touch();
}

} // namespace

void PointerRouter::move(Point position) {
    position_ = position;
    dragged_.moveTo(position + dragOffset_);
}

void PointerRouter::press(Point position) {
    cancel();
    move(position);
    const Chain chain = chainAt(position);
    pressed_ = chain;
    if (!chain.empty())
        touchIfButton(chain.front());
    deliver(Pointer::press, chain);
}

void PointerRouter::release(Point position) {
    move(position);
    Chain pressed = endPress();
    const Clip pressedClip = pressed.empty() ? Clip() : pressed.front();
    const Chain released = chainAt(position);
    deliver(Pointer::release, released);

    std::erase_if(pressed, [&](const Clip& clip) { return std::ranges::count(released, clip) > 0; });
    deliver(Pointer::cancel, pressed);

    // Asked again, since a listener of the release may have switched input off.
    if (pressedClip && !released.empty() && released.front() == pressedClip &&
        clipAt(position) == pressedClip)
        deliver(Pointer::click, released);
}

void PointerRouter::cancel() {
    deliver(Pointer::cancel, endPress());
}

PointerRouter::Chain PointerRouter::endPress() {
    if (!pressed_.empty())
        touchIfButton(pressed_.front());
    return std::exchange(pressed_, {});
}

void PointerRouter::deliver(Pointer kind, const Chain& chain) {
    if (chain.empty())
        return;
    const PointerEvent event{chain.front(), position_};
    for (const Clip& clip : chain) {
        const auto node = clip.live();
        if (!node)
            continue;
        for (const Listener& listener : std::vector(node->listeners))
            if (listener.kind == kind && !node->gone)
                stage_.turn([&] { listener.action(event); });
    }
}

void PointerRouter::startDrag(const Clip& clip) {
    const auto node = clip.live();
    dragged_ = clip;
    dragOffset_ = (node->parent ? node->parent->toStage()(node->position) : node->position) - position_;
}

void PointerRouter::stopDrag(const Clip& clip) {
    if (dragged_ == clip)
        dragged_ = {};
}

// Round a stage of other proportions than the window's, the pointer can be off the stage, where nothing
// is shown and so nothing is reached.
Clip PointerRouter::clipAt(Point position) const {
    if (!Rect{0, 0, stageWidth, stageHeight}.contains(position))
        return {};
    Node* node = hitTest(*stage_.root, position, false).clip;
    return node ? node->clip() : Clip();
}

PointerRouter::Chain PointerRouter::chainAt(Point position) const {
    Chain chain;
    for (Clip clip = clipAt(position); clip; clip = clip.parent())
        chain.push_back(clip);
    return chain;
}

bool PointerRouter::wantsHandCursor() const {
    return dragged_ ||
           std::ranges::any_of(chainAt(position_), [](const Clip& clip) { return clip.live()->handCursor; });
}

bool PointerRouter::holdsDown(const Node& node) const {
    return node.definition.button && !pressed_.empty() && pressed_.front().live().get() == &node;
}

} // namespace qm

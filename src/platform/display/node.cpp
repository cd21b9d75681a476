#include "platform/display/node.hpp"

#include "platform/display/stage_state.hpp"
#include "platform/package/package.hpp"

#include <algorithm>
#include <utility>

namespace qm {

Node::Node(StageState& owner, std::shared_ptr<const PackageContent> content, const Definition& art)
    : stage(owner), package(std::move(content)), definition(art),
      name(art.name), position{art.transform.e, art.transform.f}, posed{.alpha = art.alpha},
      visible(!art.hidden), input(art.input), handCursor(art.button) {
    if (art.text) {
        textKey = art.text->key;
        plainText = art.text->content;
    }
}

Node* Node::namedParent() const {
    Node* above = parent;
    while (above && !above->named())
        above = above->parent;
    return above;
}

Node* Node::findChild(std::string_view childName) const {
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->name == childName)
            return child->get();
        if (Node* within = (*child)->named() ? nullptr : (*child)->findChild(childName))
            return within;
    }
    return nullptr;
}

std::string Node::path() const {
    const Node* above = namedParent();
    return above && above->parent ? above->path() + '.' + name : name;
}

void Node::adopt(const std::shared_ptr<Node>& child, std::size_t index, int outerFrame) {
    child->parent = this;
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(index), child);
    const Definition& art = child->definition;
    child->keyed = art.poseAt(outerFrame);
    child->follow(std::nullopt, art.hasTimeline() ? 1 : outerFrame);
    child->setPlaying(art.playback != Playback::still);
    child->touch();
}

void Node::destroy() {
    if (!parent)
        return;
    touch();
    const auto self = shared_from_this();
    std::erase(parent->children, self);
    markGone();
}

void Node::markGone() {
    gone = true;
    playing = false;
    parent = nullptr;
    for (const auto& child : children)
        child->markGone();
}

/// Makes, drops and poses the children as the timeline that they follow moves between two frames.
void Node::follow(std::optional<int> fromFrame, int toFrame) {
    for (const auto& child : std::vector(children)) {
        const Definition& art = child->definition;
        if (child->added)
            continue;
        if (!art.shownAt(toFrame)) {
            child->destroy();
            continue;
        }
        if (const Pose pose = art.poseAt(toFrame); pose != child->keyed) {
            child->keyed = pose;
            child->touch();
        }
        if (!art.hasTimeline())
            child->follow(fromFrame, toFrame);
    }
    for (const Definition& art : definition.children)
        if (art.shownAt(toFrame) && !(fromFrame && art.shownAt(*fromFrame)))
            adopt(std::make_shared<Node>(stage, package, art), depthFor(art), toFrame);
}

/// Under the first child that the art draws later or that code has added.
std::size_t Node::depthFor(const Definition& child) const {
    const auto above = std::ranges::find_if(
        children, [&](const auto& other) { return other->added || &other->definition > &child; });
    return static_cast<std::size_t>(above - children.begin());
}

void Node::go(int toFrame, bool play) {
    const bool hasFurtherFrames = toFrame < frameCount() || definition.playback == Playback::loop;
    setPlaying(play && hasFurtherFrames);
    if (toFrame == frame)
        return;
    follow(std::exchange(frame, toFrame), toFrame);
    runScript();
}

void Node::setPlaying(bool play) {
    playing = play && frameCount() > 1;
    if (playing)
        stage.notePlaying(*this);
}

void Node::step() {
    const bool wraps = frame == frameCount() && definition.playback == Playback::loop;
    go(wraps ? 1 : std::min(frame + 1, frameCount()), true);
}

void Node::runScript() {
    scriptPending = false;
    // A copy, since the script may rebind its frame or remove its clip.
    if (const auto script = scripts.find(frame); script != scripts.end())
        std::function(script->second)();
}

bool Node::dormant() const {
    return definition.playback == Playback::loop && scripts.empty() && !onScreen();
}

bool Node::onScreen() const {
    return visible && (!parent || parent->onScreen());
}

void Node::touch() const {
    if (onScreen())
        ++stage.revision;
}

Matrix Node::toParent() const {
    Matrix placed = definition.transform;
    placed.e = position.x;
    placed.f = position.y;
    return placed * keyed.about(definition.pivot) * posed.about(definition.pivot);
}

Matrix Node::toStage() const {
    return parent ? parent->toStage() * toParent() : toParent();
}

Rect Node::boundsUnder(const Matrix& map) const {
    if (!definition.area.empty())
        return map(definition.area).bounds();
    Rect box;
    if (const Drawing* drawing = package->drawingOf(definition))
        box = map(drawing->bounds);
    if (definition.text)
        box = box.united(map(definition.text->box));
    for (const auto& child : children)
        if (child->visible)
            box = box.united(child->boundsUnder(map * child->toParent()));
    return definition.mask.empty() ? box : box.intersected(map(definition.mask).bounds());
}

std::string Node::text() const {
    if (textKey.empty())
        return plainText;
    std::string words = Package(package).text(textKey, *stage.language).value_or("");
    for (std::size_t i = 0; i < textArguments.size(); ++i) {
        const std::string slot = '{' + std::to_string(i) + '}';
        for (auto at = words.find(slot); at != words.npos;
             at = words.find(slot, at + textArguments[i].size()))
            words.replace(at, slot.size(), textArguments[i]);
    }
    return words;
}

} // namespace qm

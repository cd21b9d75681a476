#include "platform/display/clip.hpp"

#include "platform/display/node.hpp"
#include "platform/display/stage_state.hpp"
#include "platform/package/package.hpp"

#include <algorithm>
#include <charconv>

namespace qm {
namespace {

/// Runs `action` on the clip's node; for a clip that is gone, answers the zero of its result.
template <typename Action>
auto with(const Clip& clip, Action action) {
    using Result = std::invoke_result_t<Action, Node&>;
    const auto node = clip.live();
    return node ? action(*node) : Result();
}

template <typename Value>
void change(Node& node, Value& field, Value value) {
    if (field == value)
        return;
    node.touch();
    field = std::move(value);
    node.touch();
}

void complain(const Node& node, std::string_view lacks, std::string_view what) {
    node.stage.fault(node.path() + " has no " + std::string(lacks) + " \"" + std::string(what) + '"');
}

std::optional<int> resolve(const Node& node, FrameRef frame) {
    if (frame.label.data() == nullptr)
        return std::clamp(frame.number, 1, node.frameCount());
    const auto number = node.definition.frameOf(frame.label);
    if (!number)
        complain(node, "label", frame.label);
    return number;
}

void collectChildren(const Node& node, std::vector<Clip>& clips) {
    for (const auto& child : node.children) {
        if (child->named())
            clips.push_back(child->clip());
        else
            collectChildren(*child, clips);
    }
}

void listen(Node& node, Listener listener) {
    const auto same = std::ranges::find_if(node.listeners, [&](const Listener& other) {
        return other.kind == listener.kind && other.identity == listener.identity;
    });
    if (same == node.listeners.end())
        node.listeners.push_back(std::move(listener));
    else
        *same = std::move(listener);
}

bool isTextField(const Node& node, std::string_view wanted) {
    if (!node.definition.text)
        complain(node, "text box for", wanted);
    return node.definition.text.has_value();
}

} // namespace

std::shared_ptr<Node> Clip::live() const {
    auto node = node_.lock();
    return node && !node->gone ? node : nullptr;
}

// The tree.

std::string Clip::name() const {
    return with(*this, [](Node& node) { return node.name; });
}

std::string Clip::path() const {
    return with(*this, [](Node& node) { return node.path(); });
}

Clip Clip::parent() const {
    return with(*this, [](Node& node) { return node.parent ? node.namedParent()->clip() : Clip(); });
}

std::vector<Clip> Clip::children() const {
    std::vector<Clip> clips;
    with(*this, [&](Node& node) { collectChildren(node, clips); });
    return clips;
}

Clip Clip::find(std::string_view path) const {
    return with(*this, [&](Node& node) {
        const auto dot = path.find('.');
        Node* child = path.empty() ? nullptr : node.findChild(path.substr(0, dot));
        if (!child)
            return Clip();
        return dot == path.npos ? child->clip() : child->clip().find(path.substr(dot + 1));
    });
}

Clip Clip::operator[](std::string_view path) const {
    Clip found = find(path);
    if (!found)
        with(*this, [&](Node& node) { complain(node, "child", path); });
    return found;
}

Clip Clip::child(std::string_view prefix, int number) const {
    return (*this)[std::string(prefix) + std::to_string(number)];
}

int Clip::number() const {
    const std::string whole = name();
    int value = 0;
    std::from_chars(whole.data() + (whole.find_last_not_of("0123456789") + 1), whole.data() + whole.size(),
                    value);
    return value;
}

Clip Clip::add(const Symbol& symbol, std::string_view name) const {
    return with(*this, [&](Node& node) {
        if (!symbol) {
            node.stage.fault("no package has the class \"" + symbol.name + '"');
            return Clip();
        }
        const auto child = std::make_shared<Node>(node.stage, symbol.package, *symbol.definition);
        child->added = true;
        if (!name.empty() || !child->named())
            child->name = name.empty() ? symbol.name : name;
        node.adopt(child, node.children.size(), 1);
        return child->clip();
    });
}

void Clip::remove() const {
    with(*this, [](Node& node) { node.destroy(); });
}

void Clip::removeAdded() const {
    with(*this, [](Node& node) {
        for (const auto& child : std::vector(node.children))
            if (child->added)
                child->destroy();
    });
}

void Clip::bringToFront() const {
    with(*this, [](Node& node) {
        if (!node.parent)
            return;
        auto& siblings = node.parent->children;
        const auto place = std::ranges::find(siblings, node.shared_from_this());
        std::rotate(place, place + 1, siblings.end());
        node.touch();
    });
}

// The timeline.

int Clip::frame() const {
    return with(*this, [](Node& node) { return node.frame; });
}

int Clip::frameCount() const {
    return with(*this, [](Node& node) { return node.frameCount(); });
}

std::string Clip::label() const {
    return with(*this, [](Node& node) {
        const auto& labels = node.definition.labels;
        const auto next = std::ranges::upper_bound(labels, node.frame, {}, &Label::frame);
        return next == labels.begin() ? std::string() : std::prev(next)->name;
    });
}

std::vector<std::string> Clip::labels() const {
    std::vector<std::string> names;
    if (const auto node = live())
        for (const Label& label : node->definition.labels)
            names.push_back(label.name);
    return names;
}

bool Clip::hasLabel(std::string_view label) const {
    return with(*this, [&](Node& node) { return node.definition.frameOf(label).has_value(); });
}

bool Clip::playing() const {
    return with(*this, [](Node& node) { return node.playing; });
}

void Clip::gotoAndStop(FrameRef frame) const {
    with(*this, [&](Node& node) { node.go(resolve(node, frame).value_or(node.frame), false); });
}

void Clip::gotoAndPlay(FrameRef frame) const {
    with(*this, [&](Node& node) { node.go(resolve(node, frame).value_or(node.frame), true); });
}

void Clip::play() const {
    gotoAndPlay(frame());
}

void Clip::stop() const {
    gotoAndStop(frame());
}

void Clip::onFrame(FrameRef frame, std::function<void()> script) const {
    with(*this, [&](Node& node) {
        const auto number = resolve(node, frame);
        if (!number)
            return;
        if (!script) {
            node.scripts.erase(*number);
            return;
        }
        node.scripts[*number] = std::move(script);
        if (*number == node.frame)
            node.stage.notePendingScript(node);
    });
}

void Clip::prepare(FrameRef frame) const {
    with(*this, [&](Node& node) {
        if (const auto number = resolve(node, frame))
            node.stage.noteWish({*this, *number});
    });
}

void Clip::prepare(const Symbol& symbol, int frame) const {
    with(*this, [&](Node& node) {
        if (symbol)
            node.stage.noteWish({*this, frame, symbol});
    });
}

// Looks.

bool Clip::visible() const {
    return with(*this, [](Node& node) { return node.visible; });
}

bool Clip::onScreen() const {
    return with(*this, [](Node& node) { return node.onScreen(); });
}

void Clip::setVisible(bool visible) const {
    with(*this, [&](Node& node) { change(node, node.visible, visible); });
}

Point Clip::position() const {
    return with(*this, [](Node& node) { return node.position; });
}

void Clip::setPosition(Point position) const {
    with(*this, [&](Node& node) { change(node, node.position, position); });
}

Point Clip::scale() const {
    return with(*this, [](Node& node) { return node.posed.scale; });
}

void Clip::setScale(Point scale) const {
    with(*this, [&](Node& node) { change(node, node.posed.scale, scale); });
}

double Clip::rotation() const {
    return with(*this, [](Node& node) { return node.posed.rotation; });
}

void Clip::setRotation(double degrees) const {
    with(*this, [&](Node& node) { change(node, node.posed.rotation, degrees); });
}

double Clip::alpha() const {
    return with(*this, [](Node& node) { return node.posed.alpha; });
}

void Clip::setAlpha(double alpha) const {
    with(*this, [&](Node& node) { change(node, node.posed.alpha, std::clamp(alpha, 0.0, 1.0)); });
}

void Clip::setGlow(std::optional<Glow> glow) const {
    with(*this, [&](Node& node) { change(node, node.glow, glow); });
}

Rect Clip::bounds() const {
    return with(*this, [](Node& node) { return node.boundsUnder(node.toStage()); });
}

Point Clip::toLocal(Point onStage) const {
    return with(*this, [&](Node& node) { return node.toStage().inverted()(onStage); });
}

Point Clip::toStage(Point local) const {
    return with(*this, [&](Node& node) { return node.toStage()(local); });
}

void Clip::moveTo(Point onStage) const {
    with(*this,
         [&](Node& node) { setPosition(node.parent ? node.parent->clip().toLocal(onStage) : onStage); });
}

// Text fields.

std::string Clip::text() const {
    return with(*this, [](Node& node) { return node.text(); });
}

void Clip::setText(std::string text) const {
    with(*this, [&](Node& node) {
        if (!isTextField(node, text))
            return;
        change(node, node.textKey, {});
        change(node, node.plainText, std::move(text));
    });
}

void Clip::setTextKey(std::string key, std::vector<std::string> arguments) const {
    with(*this, [&](Node& node) {
        if (!isTextField(node, key))
            return;
        if (!node.package->texts.contains(key))
            complain(node, "text in its package for", key);
        change(node, node.textKey, std::move(key));
        change(node, node.textArguments, std::move(arguments));
    });
}

// The pointer.

void Clip::on(Pointer kind, std::function<void(const PointerEvent&)> listener) const {
    const std::type_index identity = listener.target_type();
    with(*this, [&](Node& node) { listen(node, {kind, identity, std::move(listener)}); });
}

void Clip::on(Pointer kind, std::function<void()> listener) const {
    const std::type_index identity = listener.target_type();
    with(*this, [&](Node& node) {
        listen(node, {kind, identity, [action = std::move(listener)](const PointerEvent&) { action(); }});
    });
}

void Clip::off(Pointer kind) const {
    with(*this, [&](Node& node) {
        std::erase_if(node.listeners, [&](const Listener& listener) { return listener.kind == kind; });
    });
}

Input Clip::input() const {
    return with(*this, [](Node& node) { return node.input; });
}

void Clip::setInput(Input input) const {
    with(*this, [&](Node& node) { node.input = input; });
}

void Clip::setHandCursor(bool shown) const {
    with(*this, [&](Node& node) { node.handCursor = shown; });
}

bool Clip::invitesTap() const {
    return with(*this, [](Node& node) {
        return node.handCursor || std::ranges::any_of(node.listeners, [](const Listener& listener) {
                   return listener.kind == Pointer::press || listener.kind == Pointer::click;
               });
    });
}

void Clip::startDrag() const {
    with(*this, [&](Node& node) { node.stage.pointer.startDrag(*this); });
}

void Clip::stopDrag() const {
    with(*this, [&](Node& node) { node.stage.pointer.stopDrag(*this); });
}

} // namespace qm

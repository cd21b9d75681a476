#pragma once

#include "platform/display/geometry.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct Node;
struct PointerEvent;
struct Symbol;

/// A tap is `press`, `release`, `click`; each goes to the innermost clip that takes input and then up
/// through its parents. A clip that heard the press but will not hear the release (the pointer was let
/// go elsewhere, left the window, or the game was deactivated) hears `cancel` instead.
enum class Pointer { press, release, click, cancel };

/// What of a clip takes the pointer. Whatever does not lets it through to what lies below.
enum class Input {
    on,
    off,
    selfOnly,    ///< the children count as the clip's own art
    childrenOnly ///< the clip's own art lets the pointer through
};

struct Glow {
    std::uint32_t rgb = 0xffffff;
    double alpha = 1;
    double blur = 6; ///< its width in stage pixels
    bool inner = false;

    bool operator==(const Glow&) const = default;
};

/// A frame of a timeline, by number (from 1; 0 means 1, too high means the last) or by label.
struct FrameRef {
    FrameRef(int frame) : number(frame) {}
    FrameRef(const char* name) : label(name) {}
    FrameRef(std::string_view name) : label(name) {}
    FrameRef(const std::string& name) : label(name) {}

    int number = 0;
    std::string_view label;
};

/// A handle to a clip on the stage: cheap to copy, safe to capture and to keep.
///
/// A clip belongs to its parent and is gone when it is removed, or when its parent goes to a frame that
/// does not hold it. Acting on a handle whose clip is gone does nothing, and its queries answer zero.
/// Naming a child, label or text that the art lacks also does nothing, but is a fault (`Stage::fault`),
/// which fails any test that runs into it.
class Clip {
public:
    Clip() = default;
    explicit Clip(std::weak_ptr<Node> node) : node_(std::move(node)) {}

    explicit operator bool() const { return live() != nullptr; }
    bool operator==(const Clip& other) const { return live() == other.live(); }

    // The tree. Groups without a name are art, not clips: names are looked up through them.

    std::string name() const;
    /// The names from the stage down to here, joined by dots.
    std::string path() const;
    Clip parent() const;
    /// The named children, from the bottom one up.
    std::vector<Clip> children() const;
    /// The child, or with dots ("mc3.lock1") the descendant, that must be there.
    Clip operator[](std::string_view path) const;
    /// A member of a numbered family: `child("q", 7)` is `q7`.
    Clip child(std::string_view prefix, int number) const;
    /// The same for one that may be missing.
    Clip find(std::string_view path) const;
    /// The number at the end of the name, or 0.
    int number() const;

    /// Makes an instance on top of the other children, named `name` or else after its class. It stays
    /// through every frame of this clip.
    Clip add(const Symbol& symbol, std::string_view name = {}) const;
    void remove() const;
    /// Removes every child that `add` made.
    void removeAdded() const;
    void bringToFront() const;

    // The timeline. A clip stands at frame 1 until it is told otherwise, unless its art says `clip:play`.

    int frame() const;
    int frameCount() const;
    /// The last label at or before the frame shown.
    std::string label() const;
    std::vector<std::string> labels() const;
    bool hasLabel(std::string_view label) const;
    bool playing() const;
    /// Going to another frame runs its script inside the call, and what that script does to the clip
    /// stands. Going to the frame already shown runs nothing.
    void gotoAndStop(FrameRef frame) const;
    void gotoAndPlay(FrameRef frame) const;
    /// Plays on to the last frame and stops there, or goes round if the art says `clip:play="loop"`.
    void play() const;
    void stop() const;
    /// Gives a frame its one script; an empty function takes it away. If the clip stands on that frame,
    /// the script runs once the running handler has returned.
    void onFrame(FrameRef frame, std::function<void()> script) const;
    /// Asks for the pictures of a frame, with all that its clips can show, to be got ready in the
    /// background. Of too many requests the earlier ones are served.
    void prepare(FrameRef frame) const;
    /// The same for a frame of an instance that `add` is yet to make here.
    void prepare(const Symbol& symbol, int frame = 1) const;

    // Looks. Position is in the parent's coordinates; scale and rotation act about `clip:pivot`, on top
    // of what the art does.

    bool visible() const;
    /// Visible, as are all its parents.
    bool onScreen() const;
    void setVisible(bool visible) const;
    void show() const { setVisible(true); }
    void hide() const { setVisible(false); }
    Point position() const;
    void setPosition(Point position) const;
    Point scale() const;
    void setScale(Point scale) const;
    double rotation() const;
    void setRotation(double degrees) const;
    double alpha() const;
    void setAlpha(double alpha) const;
    void setGlow(std::optional<Glow> glow) const;

    /// The box on the stage round the tap area, or else round all the art; also for a hidden clip.
    Rect bounds() const;
    bool overlaps(const Clip& other) const { return bounds().overlaps(other.bounds()); }
    /// Between the stage's coordinates and this clip's own.
    Point toLocal(Point onStage) const;
    Point toStage(Point local) const;
    /// Puts the clip's origin at a point of the stage.
    void moveTo(Point onStage) const;

    // Text fields.

    /// What the field shows, in the stage's language.
    std::string text() const;
    void setText(std::string text) const;
    void setText(int number) const { setText(std::to_string(number)); }
    /// Shows an entry of the text table of the field's package, with `arguments` for "{0}", "{1}"...
    void setTextKey(std::string key, std::vector<std::string> arguments = {}) const;

    // The pointer. A clip's own art never hides its children from it, and hidden clips take none.

    /// Adds a listener. A lambda is known by its place in the source: adding it again replaces it.
    void on(Pointer kind, std::function<void(const PointerEvent&)> listener) const;
    void on(Pointer kind, std::function<void()> listener) const;
    void off(Pointer kind) const;
    Input input() const;
    void setInput(Input input) const;
    void setHandCursor(bool shown) const;
    /// Whether it shows the hand cursor or listens for a press or a click.
    bool invitesTap() const;
    /// Makes the clip follow the pointer, keeping its offset. One clip at a time is dragged.
    void startDrag() const;
    void stopDrag() const;

    /// The clip itself, for the platform's own use; null once it is gone.
    std::shared_ptr<Node> live() const;

private:
    std::weak_ptr<Node> node_;
};

struct PointerEvent {
    Clip target;    ///< the innermost clip under the pointer
    Point position; ///< on the stage
};

} // namespace qm

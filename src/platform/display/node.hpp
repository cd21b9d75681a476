#pragma once

#include "platform/display/clip.hpp"
#include "platform/package/definition.hpp"

#include <map>
#include <typeindex>

namespace qm {

struct StageState;

struct Listener {
    Pointer kind;
    std::type_index identity;
    std::function<void(const PointerEvent&)> action;
};

/// One living instance of a `Definition`. The game reaches it through a `Clip`.
struct Node : std::enable_shared_from_this<Node> {
    Node(StageState& owner, std::shared_ptr<const PackageContent> content, const Definition& art);

    StageState& stage;
    std::shared_ptr<const PackageContent> package; ///< keeps `definition` alive
    const Definition& definition;

    std::string name;
    Node* parent = nullptr;
    std::vector<std::shared_ptr<Node>> children; ///< from the bottom up
    bool added = false;                          ///< put here by code, not by the parent's timeline
    bool gone = false;

    int frame = 1;
    bool playing = false;
    std::map<int, std::function<void()>> scripts;
    bool scriptPending = false;

    Point position;
    Pose keyed; ///< what the timeline around it does to it
    Pose posed; ///< what code does to it
    bool visible = true;
    std::optional<Glow> glow;

    std::string textKey;
    std::vector<std::string> textArguments;
    std::string plainText;

    std::vector<Listener> listeners;
    Input input = Input::on;
    bool handCursor = false;

    // The tree.
    bool named() const { return !name.empty(); }
    Clip clip() { return Clip(weak_from_this()); }
    Node* namedParent() const;
    Node* findChild(std::string_view childName) const;
    std::string path() const;
    /// Takes `child` in at `index` and fills it; `outerFrame` is that of the timeline around it.
    void adopt(const std::shared_ptr<Node>& child, std::size_t index, int outerFrame);
    /// Takes the node out of the tree for good. It may be freed by the time this returns.
    void destroy();

    // The timeline.
    int frameCount() const { return std::max(definition.frames, 1); }
    void go(int toFrame, bool play);
    void setPlaying(bool play);
    void step();
    void runScript();
    /// A loop that nobody sees or listens to need not keep the game awake.
    bool dormant() const;

    // Looks.
    bool onScreen() const;
    /// Notes a change that may call for painting.
    void touch() const;
    Matrix toParent() const;
    Matrix toStage() const;
    /// Its bounds, seen through `map` from its own coordinates.
    Rect boundsUnder(const Matrix& map) const;
    std::string text() const;

private:
    void follow(std::optional<int> fromFrame, int toFrame);
    std::size_t depthFor(const Definition& child) const;
    void markGone();
};

} // namespace qm

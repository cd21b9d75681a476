#include "drive/sight.hpp"

#include "drive/failure.hpp"

#include <algorithm>
#include <cmath>

namespace qm::drive {
namespace {

constexpr Rect wholeStage{0, 0, stageWidth, stageHeight};
/// Odd, so that the middle is among the points tried.
constexpr int coarseGrid = 9;
constexpr int fineGrid = 45;

bool pathEndsIn(Clip clip, std::string_view names) {
    for (;; clip = clip.parent()) {
        const std::size_t dot = names.rfind('.');
        if (!clip || clip.name() != names.substr(dot + 1))
            return false;
        if (dot == names.npos)
            return true;
        names = names.substr(0, dot);
    }
}

/// The point of a grid over the clip that is nearest to its middle and passes the test. Points are whole
/// pixels, which a script or a real mouse can repeat exactly.
std::optional<Point> search(const Clip& clip, int grid, const std::function<bool(Point)>& passes) {
    const Rect box = clip.bounds().intersected(wholeStage);
    if (box.empty())
        return std::nullopt;
    const int middle = grid / 2;
    for (int ring = 0; ring <= middle; ++ring)
        for (int row = -ring; row <= ring; ++row)
            for (int column = -ring; column <= ring; column += std::abs(row) == ring ? 1 : 2 * ring) {
                const Point point{std::floor(box.centre().x + column * box.width / grid),
                                  std::floor(box.centre().y + row * box.height / grid)};
                if (passes(point))
                    return point;
            }
    return std::nullopt;
}

std::string obstacle(const Stage& stage, const Clip& clip) {
    const Rect box = clip.bounds().intersected(wholeStage);
    if (box.empty())
        return "it is not on the stage";
    for (Clip outer = clip; outer; outer = outer.parent())
        if (outer.input() == Input::off)
            return "input is off for " + outer.path();
    const Clip receiver = stage.clipAt(box.centre());
    return receiver ? receiver.path() + " is in the way" : "it takes no input";
}

bool isTarget(const Clip& clip) {
    return answersTap(clip) || (clip.parent().name() == "gameMc" && clip.input() != Input::childrenOnly);
}

} // namespace

std::vector<Clip> visibleClips(const Clip& root) {
    std::vector<Clip> clips{root};
    for (std::size_t next = 0; next < clips.size(); ++next) {
        const std::vector<Clip> children = clips[next].children();
        std::copy_if(children.rbegin(), children.rend(), std::back_inserter(clips),
                     [](const Clip& child) { return child.visible(); });
    }
    clips.erase(clips.begin());
    return clips;
}

Clip findVisible(const Clip& root, std::string_view names) {
    for (const Clip& clip : visibleClips(root))
        if (pathEndsIn(clip, names))
            return clip;
    return {};
}

Clip requireVisible(const Clip& root, std::string_view names) {
    if (Clip clip = findVisible(root, names))
        return clip;
    throw Failure("nothing visible is called " + std::string(names));
}

bool isWithin(Clip clip, const Clip& ancestor) {
    while (clip && clip != ancestor)
        clip = clip.parent();
    return static_cast<bool>(clip);
}

std::optional<Point> reach(const Stage& stage, const Clip& clip) {
    const auto own = [&](Point point) { return stage.clipAt(point) == clip; };
    for (const int grid : {coarseGrid, fineGrid})
        if (const auto point = search(clip, grid, own))
            return point;
    for (const Clip& child : clip.children())
        if (const auto point = child.visible() ? reach(stage, child) : std::nullopt)
            return point;
    return std::nullopt;
}

Point requireReach(const Stage& stage, const Clip& clip) {
    if (const auto point = reach(stage, clip))
        return *point;
    throw Failure("cannot reach " + clip.path() + ": " + obstacle(stage, clip));
}

bool isWayOut(const Clip& clip) {
    const std::string name = clip.name();
    const Clip parent = clip.parent();
    if (parent.name() == "gameMc")
        return parent.hasLabel(name);
    return parent.name() == "gameZoom" && (name.starts_with("downbtn") || name == "closeBtn");
}

bool answersTap(const Clip& clip) {
    // The level's clip listens on behalf of its ways out, and does nothing of its own.
    return (clip.invitesTap() && clip.name() != "gameMc") || isWayOut(clip);
}

Clip targetAt(const Stage& stage, Point point) {
    Clip clip = stage.clipAt(point);
    while (clip && !isTarget(clip))
        clip = clip.parent();
    return clip;
}

std::vector<Clip> targets(const Stage& stage) {
    std::vector<Clip> clips = visibleClips(stage.root());
    std::erase_if(clips, [&](const Clip& clip) {
        return !isTarget(clip) ||
               !search(clip, coarseGrid, [&](Point point) { return targetAt(stage, point) == clip; });
    });
    return clips;
}

} // namespace qm::drive

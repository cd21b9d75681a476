#include "level_check.hpp"

#include "drive/handling.hpp"
#include "drive/player.hpp"
#include "drive/sight.hpp"

#include <deque>
#include <numeric>

namespace qm::drive {
namespace {

constexpr std::array markNames{"BGHintpath_mc", "FreeZoomHintpath_mc", "DownHintpath_mc", "InvenHintpath_mc"};

/// A view, or the inner view of an item.
struct Place {
    std::string view;
    std::string item;
};

/// Scenes come first, while the hints for their unvisited close-ups still cost a coin.
std::deque<Place> placesOf(const Device& device, const Route& route) {
    std::deque<Place> places;
    for (const std::string_view family : {"main", "zoom"})
        for (const std::string& label : device.levelClip().labels())
            if (label.starts_with(family))
                places.push_back({label, {}});
    for (const int item : heldItems(device))
        if (std::ranges::count(route.stages, std::to_string(item), &RouteStage::item) != 0)
            places.push_back({route.stages.front().view, std::to_string(item)});
    return places;
}

bool visit(Session& session, const Place& place) {
    try {
        session.play("view " + place.view);
    } catch (const NoWay&) {
        return false;
    }
    if (!place.item.empty() && std::ranges::count(heldItems(session.device()), toCount(place.item)) != 0)
        session.play("open " + place.item);
    return true;
}

/// Whether what is left of the route carries an item that is held now to something at this point.
bool awaitsItem(Session& session, const Route& route, Point point) {
    const std::vector<int> held = heldItems(session.device());
    const std::string view = viewOf(session.device());
    const auto dropsThere = [&](const std::string& action) {
        const Words words = splitWords(action);
        if (words[0] != "drag" || std::ranges::count(held, chooseItem(session.device(), words[1])) == 0)
            return false;
        const Clip target = findVisible(session.device().levelClip(), words[2]);
        return target.bounds().contains(point) || target.find("hit").bounds().contains(point);
    };
    return std::ranges::any_of(route.stages, [&](const RouteStage& stage) {
        return stage.actsIn(view) && !stage.isReached(session.driver()) &&
               std::ranges::any_of(stage.actions, dropsThere);
    });
}

void requireHelp(Session& session, const Route& route) {
    const Clip level = session.device().levelClip();
    if (findVisible(level, "mcHintContainer"))
        return;
    for (const char* name : markNames)
        if (const Clip mark = findVisible(level, name)) {
            const Point point = mark.toStage({});
            require(answersTap(targetAt(session.device().stage(), point)) ||
                        awaitsItem(session, route, point),
                    "the hint costs a coin and marks " + toWords(point) + ", where nothing can be done");
            return;
        }
    throw Failure("the hint costs a coin and shows nothing");
}

struct Answer {
    bool paid = false;
    bool marksWayOut = false; ///< for free, as a hint that waits for the view to close does
};

/// Taps the target, as a player would the hint button or a close button, and requires help of a hint that
/// this makes the player pay for.
Answer tapAndCheckHelp(Session& session, const Route& route, const Clip& target) {
    Device& device = session.device();
    const Value coins = session.driver().lookUp("totalCoins");
    session.play("press " + toWords(requireReach(device.stage(), target)) + "\nrelease\nwait 300");
    Answer answer{.paid = session.driver().lookUp("totalCoins") != coins};
    if (answer.paid) {
        requireHelp(session, route);
    } else if (const Clip mark = findVisible(device.levelClip(), "DownHintpath_mc")) {
        answer.marksWayOut = isWayOut(targetAt(device.stage(), mark.toStage({})));
    }
    requireTextsFit(device);
    session.play("settle");
    session.closePopups();
    return answer;
}

/// Taps the hint button, if the view has one.
Answer askForHint(Session& session, const Route& route) {
    const std::vector<Clip> clips = targets(session.device().stage());
    const auto button = std::ranges::find(clips, "Bg_hint", &Clip::name);
    return button == clips.end() ? Answer{} : tapAndCheckHelp(session, route, *button);
}

bool isWay(const std::string& line) {
    const std::string command = splitWords(line)[0];
    return command == "view" || command == "open";
}

bool hasInnerView(const Route& route, int item) {
    return std::ranges::count(route.stages, std::to_string(item), &RouteStage::item) != 0;
}

/// What the strip held along the undisturbed route.
class Holdings {
public:
    Holdings(const Route& route, std::vector<Step> steps) : route_(route), steps_(std::move(steps)) {}

    std::vector<int> before(std::size_t stage) const {
        return stage == 0 ? std::vector<int>{} : after(stage - 1);
    }
    std::vector<int> after(std::size_t stage) const {
        return std::ranges::find_if(steps_.rbegin(), steps_.rend(),
                                    [&](const Step& step) { return step.stage == stage; })
            ->itemsAfter;
    }
    /// Once the stage has come to where it acts: leaving the view before may have used items up.
    std::vector<int> onArrival(std::size_t stage) const {
        const Words& lines = route_.stages[stage].lines;
        const auto ways = std::ranges::find_if_not(lines, isWay) - lines.begin();
        return ways == 0 ? before(stage) : (firstStep(stage) + (ways - 1))->itemsAfter;
    }
    /// After the first command of the stage, or `finish` for one past the last.
    std::vector<int> onSetOut(std::size_t stage) const { return firstStep(stage)->itemsAfter; }

private:
    std::vector<Step>::const_iterator firstStep(std::size_t stage) const {
        return std::ranges::find(steps_, stage, &Step::stage);
    }

    const Route& route_;
    std::vector<Step> steps_;
};

/// The stages, from `first` to `last`, in which the route stays in one inner view.
struct Stay {
    std::size_t first = 0;
    std::size_t last = 0;
    std::vector<int> heldAtStart;
    std::vector<int> usedUp; ///< gone once the view has closed
};

/// The stays that use items up.
std::vector<Stay> usingStays(const Route& route, const Holdings& held) {
    std::vector<Stay> stays;
    for (std::size_t first = 0; first < route.stages.size(); ++first) {
        const std::string& opened = route.stages[first].item;
        if (opened.empty())
            continue;
        Stay stay{.first = first, .last = first, .heldAtStart = held.onArrival(first)};
        while (stay.last + 1 < route.stages.size() && route.stages[stay.last + 1].item == opened &&
               !isWay(route.stages[stay.last + 1].lines.front()))
            ++stay.last;
        std::vector<int> seen = stay.heldAtStart;
        for (std::size_t stage = first; stage <= stay.last; ++stage)
            std::ranges::copy(held.after(stage), std::back_inserter(seen));
        std::ranges::sort(seen);
        seen.erase(std::ranges::unique(seen).begin(), seen.end());
        // The next stage sets out by closing the view, which clears the strip of them.
        const std::vector<int> left = held.onSetOut(stay.last + 1);
        std::ranges::copy_if(seen, std::back_inserter(stay.usedUp),
                             [&](int item) { return std::ranges::count(left, item) == 0; });
        if (!stay.usedUp.empty())
            stays.push_back(stay);
        first = stay.last;
    }
    return stays;
}

/// The stages, from `first` to `last`, of a visit to a view outside the inner ones that gives an item with an
/// inner view of its own.
struct Pickup {
    std::size_t first = 0;
    std::size_t last = 0;
    int item = 0;
};

std::vector<Pickup> pickups(const Route& route, const Holdings& held) {
    std::vector<Pickup> found;
    for (std::size_t last = 0; last < route.stages.size(); ++last) {
        if (!route.stages[last].item.empty())
            continue;
        std::size_t first = last;
        while (first > 0 && !isWay(route.stages[first].lines.front()))
            --first;
        const std::vector<int> before = held.before(last);
        for (const int item : held.after(last))
            if (std::ranges::count(before, item) == 0 && hasInnerView(route, item))
                found.push_back({first, last, item});
    }
    return found;
}

/// What waits when a stay ends: nothing, or a hint that was asked for in the inner view of this item, which
/// the player then left by the objectives rather than by its close button. If the route gives the item only
/// later, the pickup is taken early.
struct Pending {
    const Stay* stay;
    int deferredIn = 0;
    const Pickup* early = nullptr;
};

std::vector<Pending> pendingsOf(const Route& route, const std::vector<Stay>& stays,
                                const std::vector<Pickup>& pickups) {
    std::vector<Pending> pendings;
    for (const Stay& stay : stays) {
        pendings.push_back({&stay});
        for (const int item : stay.heldAtStart)
            if (hasInnerView(route, item))
                pendings.push_back({&stay, item});
        for (const Pickup& pickup : pickups)
            if (pickup.first > stay.last && std::ranges::count(stay.heldAtStart, pickup.item) == 0)
                pendings.push_back({&stay, pickup.item, &pickup});
    }
    return pendings;
}

std::string describe(const Pending& pending, const Route& route) {
    const auto expectation = [&](std::size_t stage) { return "`expect " + route.stages[stage].name() + "`"; };
    const Stay& stay = *pending.stay;
    std::string what =
        "in the inner view of item " + route.stages[stay.first].item +
        (stay.first == stay.last ? ", at " + expectation(stay.first)
                                 : ", from " + expectation(stay.first) + " to " + expectation(stay.last)) +
        ", which uses up " + (stay.usedUp.size() == 1 ? "item " : "items ") + toWords(stay.usedUp);
    if (pending.deferredIn == 0)
        return what;
    what += ", while a hint waits that was asked for in the inner view of item " +
            std::to_string(pending.deferredIn) + " and left by the objectives";
    if (pending.early)
        what += " (the item taken early, by the stages up to " + expectation(pending.early->last) + ")";
    return what;
}

/// Plays the stages as `takeUp` would, from the view that the first names.
void playStages(Session& session, const Route& route, std::size_t first, std::size_t last) {
    for (std::size_t stage = first; stage <= last; ++stage) {
        const RouteStage& now = route.stages[stage];
        if (stage == first)
            session.play("view " + now.view + (now.item.empty() ? "" : "\nopen " + now.item));
        session.play(joined(now.actions, "\n") + "\nexpect " + now.name());
    }
}

/// The objectives, in a level that opens them, take the player out of an inner view without its close button.
bool leaveByTheObjectives(Session& session) {
    const std::vector<Clip> clips = targets(session.device().stage());
    const auto button = std::ranges::find(clips, "levelobj", &Clip::name);
    if (button == clips.end())
        return false;
    const std::string from = viewOf(session.device());
    session.play("tap " + toWords(requireReach(session.device().stage(), *button)));
    return viewOf(session.device()) != from && !viewOf(session.device()).starts_with("iner");
}

/// Asks for hints where a hint that had waited for an inner view to close may be about an item that was used
/// up in it: in the inner view, as it closes, and in the view that follows.
void askAroundTheClose(Session& session, const Route& route, const Pending& pending) {
    const Stay& stay = *pending.stay;
    const auto isInner = [&] { return viewOf(session.device()).starts_with("iner"); };
    session.play(route.before(stay.first));
    if (pending.early) {
        try {
            playStages(session, route, pending.early->first, pending.early->last);
        } catch (const Failure&) {
            return; // the route gives the item no sooner than it does
        }
    }
    if (pending.deferredIn != 0) {
        if (!visit(session, {route.stages[stay.first].view, std::to_string(pending.deferredIn)}) ||
            !isInner() || !askForHint(session, route).marksWayOut || !leaveByTheObjectives(session))
            return;
    }
    playStages(session, route, stay.first, stay.last);
    // A hint asked for here could take the place of the one that waits. It may also lead elsewhere.
    if (pending.deferredIn == 0 && isInner())
        askForHint(session, route);
    if (!isInner())
        return;
    const std::vector<Clip> clips = targets(session.device().stage());
    const auto close = std::ranges::find(clips, "closeBtn", &Clip::name);
    require(close != clips.end(), "the inner view cannot be closed");
    try {
        tapAndCheckHelp(session, route, *close);
    } catch (const Failure& failure) {
        throw Failure(std::string("on closing it, ") + failure.what());
    }
    askForHint(session, route);
}

TEST_P(Level, Hinted) {
    std::vector<std::size_t> stages(route.stages.size());
    std::iota(stages.begin(), stages.end(), 0);
    const std::vector<std::size_t> sample = chosen(stages, 8);
    int paidHints = 0;
    for (const std::size_t stage : sample) {
        // A hint that has been bought is free from then on, so each purchase calls for a new game.
        std::optional<std::deque<Place>> places;
        const auto askUntilOneCosts = [&](Session& session) {
            session.play(route.before(stage));
            if (!places)
                places = placesOf(session.device(), route);
            for (bool paid = false; !paid && !places->empty(); places->pop_front()) {
                paid = visit(session, places->front()) && askForHint(session, route).paid;
                paidHints += paid;
            }
        };
        while (!HasFailure() && (!places || !places->empty()))
            attempt("before `expect " + route.stages[stage].name() + "`", askUntilOneCosts,
                    languages[(seed() + stage) % languages.size()]);
    }
    if (!HasFailure() && sample == stages) {
        EXPECT_GT(paidHints, 0) << "no hint cost a coin, so none was checked";
    }

    std::vector<Step> steps = rehearse();
    if (steps.empty())
        return;
    const Holdings held(route, std::move(steps));
    const std::vector<Stay> stays = usingStays(route, held);
    const std::vector<Pickup> later = pickups(route, held);
    for (const Pending& pending : chosen(pendingsOf(route, stays, later), 12))
        attempt(describe(pending, route),
                [&](Session& session) { askAroundTheClose(session, route, pending); });
}

} // namespace
} // namespace qm::drive

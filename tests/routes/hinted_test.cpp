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

/// Taps the hint button, if the view has one, and says whether that cost a coin.
bool askForHint(Session& session, const Route& route) {
    Device& device = session.device();
    const std::vector<Clip> clips = targets(device.stage());
    const auto button = std::ranges::find(clips, "Bg_hint", &Clip::name);
    if (button == clips.end())
        return false;

    const Value coins = session.driver().lookUp("totalCoins");
    session.play("press " + toWords(requireReach(device.stage(), *button)) + "\nrelease\nwait 300");
    const bool paid = session.driver().lookUp("totalCoins") != coins;
    if (paid)
        requireHelp(session, route);
    requireTextsFit(device);
    session.play("settle");
    session.closePopups();
    return paid;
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
                paid = visit(session, places->front()) && askForHint(session, route);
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
}

} // namespace
} // namespace qm::drive

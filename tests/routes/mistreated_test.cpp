#include "level_check.hpp"

#include "drive/handling.hpp"
#include "drive/player.hpp"
#include "drive/sight.hpp"

#include <set>

namespace qm::drive {
namespace {

constexpr int actsPerBout = 60;
constexpr int boutsPerStage = 3;

/// What would quit, restart or skip the level.
const std::set<std::string> offLimits{"exit_btn", "home_btn",    "level_btn", "Homebtn",
                                      "homebtn",  "playagnbtn1", "next_btn",  "Levelskip"};

/// A player who taps anything, at any pace. Now and then he makes the right move, in haste, so that his
/// other acts fall into its animation.
class Vandal {
public:
    Vandal(Session& session, std::span<const Step> ahead, unsigned seed)
        : session_(session), device_(session.device()), ahead_(ahead), random_(seed) {}

    void act() {
        const unsigned roll = below(100);
        if (roll < 35)
            tapAt(someTarget());
        else if (roll < 45)
            tapAt(somePoint());
        else if (roll < 60)
            drag();
        else if (roll < 80)
            hurryOn();
        else if (roll < 93)
            session_.closePopups();
        else
            session_.play(roll < 96 ? "back" : "background\nforeground");
        pause();
    }

private:
    unsigned below(std::size_t bound) { return random_() % bound; }
    Point somePoint() { return {double(below(stageWidth)), double(below(stageHeight))}; }

    Point someTarget() {
        const std::vector<Clip> clips = targets(device_.stage());
        return clips.empty() ? somePoint()
                             : reach(device_.stage(), clips[below(clips.size())]).value_or(somePoint());
    }

    void pause() {
        constexpr std::array lengths{0, 0, 20, 120, 250, 600, 1500};
        if (const int length = lengths[below(lengths.size())])
            session_.play("wait " + std::to_string(length));
    }

    void press(Point point) {
        for (Clip clip = device_.stage().clipAt(point); clip; clip = clip.parent())
            if (offLimits.contains(clip.name()))
                return;
        session_.play("press " + toWords(point));
    }

    void tapAt(Point point) {
        press(point);
        session_.play("release");
    }

    void drag() {
        const Clip slot = findVisible(device_.levelClip(), "Hhit" + std::to_string(1 + below(4)));
        const Point from = slot && below(4) != 0 ? slot.bounds().centre() : someTarget();
        press({std::round(from.x), std::round(from.y)});
        session_.play("move " + toWords(below(2) ? someTarget() : somePoint()));
        pause();
        if (below(8) == 0)
            session_.play(below(2) ? "back" : "background\nforeground");
        session_.play("release");
    }

    void hurryOn() {
        while (!ahead_.empty() && ahead_.front().gestures.empty())
            ahead_ = ahead_.subspan(1);
        if (ahead_.empty())
            return;
        session_.closePopups();
        const Words& gestures = ahead_.front().gestures;
        for (const std::string& gesture : std::span(gestures).first(gestures.size() - 1))
            if (const Words words = splitWords(gesture); words[0] == "press")
                press({*toNumber(words[1]), *toNumber(words[2])});
            else
                session_.play(gesture);
        ahead_ = ahead_.subspan(1);
    }

    Session& session_;
    Device& device_;
    std::span<const Step> ahead_;
    std::mt19937 random_;
};

struct Bout {
    std::size_t stage;
    unsigned seed;
};

TEST_P(Level, Mistreated) {
    const std::vector<Step> steps = rehearse();
    std::vector<Bout> bouts;
    for (std::size_t stage = 0; stage <= route.stages.size(); ++stage)
        for (int i = 0; i < boutsPerStage; ++i)
            bouts.push_back({stage, seed() * 10'000 + static_cast<unsigned>(bouts.size())});

    for (const Bout& bout : chosen(bouts, 8))
        attempt("mistreated", [&](Session& session) {
            session.play(route.before(bout.stage));
            Vandal vandal(session, {std::ranges::find(steps, bout.stage, &Step::stage), steps.end()},
                          bout.seed);
            for (int i = 0; i < actsPerBout && viewOf(session.device()) != "cong"; ++i)
                vandal.act();

            session.play("settle\n" + route.enter()); // which closes whatever has been opened
            const std::vector<int> held = heldItems(session.device());
            require(std::set(held.begin(), held.end()).size() == held.size(),
                    "the strip holds " + toWords(held));
            takeUp(session, route);
            requireFinish(session, route.level);
        });
}

} // namespace
} // namespace qm::drive

#pragma once

#include "drive/session.hpp"

namespace qm::drive {

/// One step of a level's solution; docs/testing.md has the syntax.
struct RouteStage {
    Words lines;      ///< as written
    std::string view; ///< where it acts, or from where it opens its item
    std::string item; ///< whose inner view it acts in, if any
    Words actions;
    std::string counter; ///< with `value`, its first `expect`
    std::string value;

    std::string name() const { return counter + " " + value; }
    bool actsIn(const std::string& label) const {
        return item.empty() ? label == view : label.starts_with("iner");
    }
    bool isReached(const Driver& driver) const;
};

struct Route {
    int level = 0;
    std::vector<RouteStage> stages;
    std::string finish = "finish"; ///< the command that follows the last stage

    /// Throws `Failure` for a script that is not made of stages.
    static Route parse(int level, std::string_view script);
    /// The level's file in tests/routes/.
    static Route of(int level);

    std::string enter() const { return "enter " + std::to_string(level); }
    /// The lines of the stages before this one.
    std::string before(std::size_t stage) const;
    std::string script() const { return before(stages.size()); }
};

/// The levels that have a route, in order.
std::vector<int> routedLevels();
/// "level07" for 7.
std::string routeName(int level);

/// Plays what is left of the route from whatever state the level is in, and tells of each stage it does.
void takeUp(Session& session, const Route& route, const std::function<void(std::size_t stage)>& done = {});

} // namespace qm::drive

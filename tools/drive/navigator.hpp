#pragma once

#include "drive/device.hpp"
#include "drive/failure.hpp"

#include <map>

namespace qm::drive {

/// No way leads to the view that was asked for.
struct NoWay : Failure {
    using Failure::Failure;
};

/// The hot spots, scene buttons, back and close that a tap can reach in the view shown.
std::vector<Clip> waysOut(const Device& device);

/// Finds its way among a level's views as a player does: by what it sees, and what it has seen before.
class Navigator {
public:
    explicit Navigator(Device& device) : device_(device) {}

    /// Throws `NoWay` when there is none.
    void goTo(const std::string& view);

private:
    struct Way {
        std::string name;
        std::string leadsTo; ///< empty for a back button that has not been tried
    };
    using Goal = std::function<bool(const Way&)>;

    bool search(const std::string& view);
    void lookAround();
    void take(const std::string& name);
    /// The first way out of this view on the shortest path to a way that meets the goal.
    std::optional<std::string> firstStep(const Goal& goal);

    Device& device_;
    int level_ = 0;
    std::map<std::string, std::vector<Way>> ways_;
};

} // namespace qm::drive

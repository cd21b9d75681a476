#pragma once

#include "drive/route.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace qm::drive {

/// One command of a route, or the `finish` after it, as it went in an undisturbed game.
struct Step {
    std::string command;
    std::size_t stage; ///< one past the last for `finish`
    Words gestures;    ///< the bare pointer events and waits that it came to
    std::vector<int> itemsAfter;
};

/// The checks that every level gets. The parameter is the level's number.
class Level : public testing::TestWithParam<int> {
protected:
    /// Runs `trial` on a new game that has just entered the level. A `Failure` in it fails the test with a
    /// script that shows it; so does a crash.
    void attempt(const std::string& what, const std::function<void(Session&)>& trial,
                 const Language& language = languages.front()) const;
    /// Plays the route undisturbed. Empty, with the test failed, if that does not work.
    std::vector<Step> rehearse() const;

    /// The cases to run now: by QUILLMOOR_CHECKS "all" of them, a seeded "share" of this size (the
    /// default), or a "brief" quarter of that. QUILLMOOR_SEED picks another share.
    template <class Case>
    std::vector<Case> chosen(const std::vector<Case>& cases, std::size_t share) const {
        std::vector<Case> sample;
        std::ranges::sample(cases, std::back_inserter(sample), allowance(share), std::mt19937(seed()));
        return sample;
    }
    unsigned seed() const;

    const Route route = Route::of(GetParam());

private:
    static int allowance(std::size_t share);
};

void require(bool holds, const std::string& otherwise);
void requireTextsFit(const Device& device);
/// `finish`, and the completion must be on record.
void requireFinish(Session& session, int level);

} // namespace qm::drive

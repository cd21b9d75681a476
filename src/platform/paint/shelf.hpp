#pragma once

#include <list>
#include <memory>
#include <unordered_map>

namespace qm {

/// Keeps the things that were used last, as far as a budget of memory goes. A `Thing` tells its `bytes()`.
template <typename Thing>
class Shelf {
public:
    using Handle = std::shared_ptr<const Thing>;

    std::size_t budget = 0;

    /// Null if it is not there; otherwise it counts as used.
    Handle find(std::size_t key) {
        const auto found = places_.find(key);
        if (found == places_.end())
            return nullptr;
        newestFirst_.splice(newestFirst_.begin(), newestFirst_, found->second);
        return found->second->second;
    }

    void put(std::size_t key, Handle thing) {
        if (find(key))
            return;
        bytes_ += thing->bytes();
        places_[key] = newestFirst_.emplace(newestFirst_.begin(), key, std::move(thing));
    }

    /// Drops the oldest until the budget holds the rest. What is in use elsewhere stays, since dropping
    /// it would free nothing.
    void trim() {
        for (auto place = newestFirst_.end(); bytes_ > budget && place != newestFirst_.begin();) {
            if ((--place)->second.use_count() > 1)
                continue;
            bytes_ -= place->second->bytes();
            places_.erase(place->first);
            place = newestFirst_.erase(place);
        }
    }

private:
    using Row = std::list<std::pair<std::size_t, Handle>>;

    Row newestFirst_;
    std::unordered_map<std::size_t, typename Row::iterator> places_;
    std::size_t bytes_ = 0;
};

} // namespace qm

#pragma once

#include <functional>
#include <list>
#include <memory>
#include <unordered_map>

namespace qm {

/// Keeps the things that were used last, as far as a budget goes: of memory, or of what `size` tells.
template <typename Thing, auto size = &Thing::bytes>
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
        places_[key] = newestFirst_.emplace(newestFirst_.begin(), key, std::move(thing));
    }

    /// Drops the oldest until the budget holds the rest. What is in use elsewhere stays and does not count,
    /// since dropping it would free nothing.
    void trim() {
        std::size_t bytes = 0;
        newestFirst_.remove_if([&](const auto& entry) {
            const auto& [key, thing] = entry;
            const bool goes = thing.use_count() == 1 && (bytes += std::invoke(size, *thing)) > budget;
            if (goes)
                places_.erase(key);
            return goes;
        });
    }

private:
    using Row = std::list<std::pair<std::size_t, Handle>>;

    Row newestFirst_;
    std::unordered_map<std::size_t, typename Row::iterator> places_;
};

} // namespace qm

#pragma once

#include "platform/time/clock.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The two small documents that a publisher serves. Nothing in them is trusted.

namespace qm {

/// Compares two decimal numbers. The empty text is 0; any other that is no number ("1.2.3") is neither
/// below nor above anything.
bool isOlder(std::string_view version, std::string_view other);

/// The address of a file in a folder, with a query that no cache has seen. Empty if `folder` is.
std::string uncached(const std::string& folder, std::string_view file, Duration stamp,
                     std::string_view mark = "");

/// What the version list says of the build with this marker; empty if it says nothing.
std::string latestVersion(std::string_view document, std::string_view bit);

struct NewReleaseList {
    static constexpr int PromoRange = 6;

    struct Game {
        std::string PromoURL;   ///< a web or store link; empty where the list has any other kind
        std::string PromoAirID; ///< its package name in the store
    };

    std::array<Game, PromoRange> games;
    std::string ChangeID; ///< the version of the promotion package

    /// Nothing for a document that is not XML.
    static std::optional<NewReleaseList> parse(std::string_view document);
    /// Slots count from 1.
    const Game& operator[](int slot) const { return games.at(slot - 1); }
};

} // namespace qm

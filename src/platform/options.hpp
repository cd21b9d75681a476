#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// Follows the version wherever that is shown, and picks this build's entry of the version list.
inline constexpr std::string_view buildMarker = "-(64)";

/// What the game fetches. An empty address is a request that fails, so by default nothing connects.
struct Addresses {
    std::string versionList; ///< the XML document that names the latest version
    std::string promotion;   ///< the folder of the new-release list and its package, with its last "/"
    std::string levels;      ///< the folder of the levels above 12, with its last "/"
    std::string probe;       ///< tells whether the network is up; an empty one counts as reachable
};

/// Pages that the game opens in the player's browser.
struct Links {
    std::string store = "https://store.example.com/quillmoor";
    std::string maker = "https://store.example.com/makers/kestrove";
    std::string firstGame = "https://store.example.com/first-game";   ///< of the more-games carousel
    std::string secondGame = "https://store.example.com/second-game"; ///< likewise
    std::string promotionFallback = "https://store.example.com/new-release";
    std::string social = "https://social.example.com/kestrove";
    std::string photos = "https://photos.example.com/kestrove";
    std::string messages = "https://messages.example.com/kestrove";
    std::string chat = "https://chat.example.com/kestrove";
    /// The folder of the walkthrough pages, with its last "/". The host turns an empty one into that of
    /// the pages that come with the game.
    std::string walkthroughs;

    /// "level01.html" and so on in `walkthroughs`.
    std::string walkthrough(int level) const {
        return walkthroughs + (level < 10 ? "level0" : "level") + std::to_string(level) + ".html";
    }
};

/// Who gets the feedback mail.
struct Mail {
    std::string to = "support@example.com";
    std::vector<std::string> copies{"team@example.com", "levels@example.com", "quality@example.com"};
};

/// An empty unit id makes that kind of advert fail to load.
struct AdvertIds {
    std::string application = "house";
    std::string banner = "house-banner";
    std::string interstitial = "house-interstitial";
    std::string rewardedVideo = "house-video";
};

/// All that a player or a publisher can set, each by a command-line option (`command_line.hpp`).
/// The host fills in the paths that were left empty before the game sees them.
struct Options {
    std::filesystem::path storage;  ///< the saves; by default in the user's data directory
    std::filesystem::path cloudDir; ///< profiles, leaderboard and snapshots; by default "cloud" in `storage`
    std::filesystem::path packages; ///< the game's archives; by default found from the program's place
    bool fullscreen = false;
    bool services = true; ///< false: no adverts, analytics, sign-in or games service

    std::string version = "1.0"; ///< of the installed game, as the update prompt compares it
    std::string levelKey; ///< the Ed25519 public key, in hex, that a downloaded level must be signed under
    std::string storeId = "com.example.quillmoor"; ///< by which the new-release list knows this game
    std::string analyticsProject = "quillmoor";    ///< an empty one leaves analytics and push messages off
    std::string leaderboardId = "levels-completed";
    std::vector<std::string> launchArguments; ///< the payload of the push message that started the game

    Addresses addresses;
    Links links;
    Mail mail;
    AdvertIds adverts;
};

/// Fills in the paths that were left empty. Throws `std::runtime_error` when there is no place for saves.
void completePaths(Options& options);

} // namespace qm

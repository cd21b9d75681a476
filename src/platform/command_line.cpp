#include "platform/command_line.hpp"

#include <CLI/CLI.hpp>

namespace qm {
namespace {

void addPlayersOptions(CLI::App& app, Options& options) {
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_option("--storage", options.storage, "Where the saves are kept [$XDG_DATA_HOME/quillmoor]");
    app.add_option("--cloud-dir", options.cloudDir, "The folder that stands for the cloud [STORAGE/cloud]");
    app.add_option("--packages", options.packages,
                   "Where the game's archives are [beside the program, or in ../share/quillmoor]");
    app.add_flag_callback(
        "--no-services", [&options] { options.services = false; },
        "No adverts, analytics, sign-in or cloud saves");
}

void addPublishersOptions(CLI::App& app, Options& options) {
    const char* group = "";
    const auto add = [&](const char* name, auto& value, const char* help) {
        app.add_option(name, value, help)->group(group)->capture_default_str();
    };

    group = "Addresses to fetch from (an empty one is never fetched)";
    add("--version-list", options.addresses.versionList, "The document that names the latest version");
    add("--promotion", options.addresses.promotion, "The folder of the new-release list");
    add("--levels", options.addresses.levels, "The folder of the levels above 12");
    add("--probe", options.addresses.probe, "Tells whether the network is up");

    group = "Links";
    add("--store-link", options.links.store, "The game's page in the store");
    add("--maker-link", options.links.maker, "The maker's page in the store");
    add("--first-game-link", options.links.firstGame, "The first of the other games");
    add("--second-game-link", options.links.secondGame, "The second of the other games");
    add("--promotion-link", options.links.promotionFallback, "The new release, while its list is missing");
    add("--social-link", options.links.social, "The maker on a social network");
    add("--photos-link", options.links.photos, "The maker on a photo network");
    add("--messages-link", options.links.messages, "The maker on a short-message network");
    add("--chat-link", options.links.chat, "A chat with the maker");
    add("--walkthroughs", options.links.walkthroughs,
        "The folder of level01.html and so on [the game's own]");
    add("--mail-to", options.mail.to, "Who gets the feedback mail");
    add("--mail-copies", options.mail.copies, "Who gets copies of it");

    group = "Services";
    add("--advert-application", options.adverts.application, "The game's id with the advert service");
    add("--banner-unit", options.adverts.banner, "The banner's unit id; empty for none");
    add("--interstitial-unit", options.adverts.interstitial, "The interstitial's unit id; empty for none");
    add("--video-unit", options.adverts.rewardedVideo, "The rewarded video's unit id; empty for none");
    add("--analytics-project", options.analyticsProject, "The analytics project's id; empty for none");
    add("--store-id", options.storeId, "The game's package name in the store");
    add("--leaderboard", options.leaderboardId, "The leaderboard's id");
    add("--level-key", options.levelKey, "The Ed25519 public key, in hex, of downloaded levels");
    add("--installed-version", options.version, "The version that the update prompt compares");
    add("--launch-argument", options.launchArguments, "The payload of the message that started the game");
}

} // namespace

CommandLine::CommandLine(const std::string& description, Options& options)
    : app_(std::make_unique<CLI::App>(description)) {
    app_->set_version_flag("--version", "Quillmoor " + options.version);
    app_->get_formatter()->column_width(36);
    addPlayersOptions(*app_, options);
    addPublishersOptions(*app_, options);
}

CommandLine::~CommandLine() = default;

void CommandLine::add(const std::string& name, std::string& value, const std::string& help) {
    app_->add_option(name, value, help);
}

void CommandLine::add(const std::string& name, int& value, const std::string& help) {
    app_->add_option(name, value, help);
}

void CommandLine::add(const std::string& name, bool& flag, const std::string& help) {
    app_->add_flag(name, flag, help);
}

void CommandLine::require(const std::string& name) {
    app_->get_option(name)->required();
}

std::optional<int> CommandLine::parse(int count, const char* const* arguments) {
    try {
        app_->parse(count, arguments);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        return app_->exit(error);
    }
}

} // namespace qm

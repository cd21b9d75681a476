#include "platform/command_line.hpp"

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>

namespace qm {
namespace {

using testing::HasSubstr;
using testing::Not;

std::optional<int> parse(Options& options, std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "quillmoor");
    return CommandLine("Quillmoor", options).parse(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, SetsWhatItNamesAndLeavesTheRest) {
    Options options;
    EXPECT_EQ(parse(options, {"--fullscreen", "--no-services", "--storage", "saves", "--banner-unit", "",
                              "--mail-copies", "a@example.com", "b@example.com"}),
              std::nullopt);
    EXPECT_TRUE(options.fullscreen);
    EXPECT_FALSE(options.services);
    EXPECT_EQ(options.storage, "saves");
    EXPECT_EQ(options.adverts.banner, "");
    EXPECT_THAT(options.mail.copies, testing::ElementsAre("a@example.com", "b@example.com"));
    EXPECT_EQ(options.adverts.interstitial, Options().adverts.interstitial);

    Options untouched;
    EXPECT_EQ(parse(untouched, {}), std::nullopt);
    EXPECT_TRUE(untouched.services);
}

TEST(CommandLine, AnswersHelpAndVersionAndRefusesWhatItDoesNotKnow) {
    Options options;
    testing::internal::CaptureStdout();
    EXPECT_EQ(parse(options, {"--help"}), 0);
    const std::string help = testing::internal::GetCapturedStdout();
    for (const char* option : {"--fullscreen", "--storage", "--no-services", "--probe", "--level-key"})
        EXPECT_THAT(help, HasSubstr(option));
    EXPECT_THAT(help, Not(HasSubstr("{"))) << "a flag shows no value";

    testing::internal::CaptureStdout();
    EXPECT_EQ(parse(options, {"--version"}), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Quillmoor 1.0\n");

    testing::internal::CaptureStderr();
    EXPECT_GT(parse(options, {"--no-such-option"}), 0);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("--no-such-option"));
}

TEST(Storage, FollowsTheDataDirectoryOfTheUser) {
    const auto set = [](const char* variable, const std::optional<std::string>& value) {
        value ? setenv(variable, value->c_str(), 1) : unsetenv(variable);
    };
    const auto storageWith = [&](std::optional<std::string> data, std::optional<std::string> home) {
        set("XDG_DATA_HOME", data);
        set("HOME", home);
        Options options;
        completePaths(options);
        return options.storage;
    };
    const auto own = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto ownData = own("XDG_DATA_HOME");
    const auto ownHome = own("HOME");

    EXPECT_EQ(storageWith("/data", "/home/wren"), "/data/quillmoor");
    EXPECT_EQ(storageWith("relative", "/home/wren"), "/home/wren/.local/share/quillmoor");
    EXPECT_EQ(storageWith(std::nullopt, "/home/wren"), "/home/wren/.local/share/quillmoor");
    EXPECT_THROW(storageWith(std::nullopt, std::nullopt), std::runtime_error);
    set("XDG_DATA_HOME", ownData);
    set("HOME", ownHome);
}

} // namespace
} // namespace qm

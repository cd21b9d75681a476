#include "publisher.hpp"
#include "services/analytics/analytics.hpp"
#include "services/analytics/local_analytics.hpp"
#include "special_files.hpp"

namespace qm {
namespace {

class Logging : public PublisherTest {
protected:
    Logging() {
        setup.fromLevel = 13;
        setup.options.services = true;
        publishTinyLevel(13);
    }

    std::vector<std::string> log() {
        std::vector<std::string> lines;
        std::istringstream stream(storage().read(LocalAnalytics::logFile).value_or(""));
        for (std::string line; std::getline(stream, line);)
            lines.push_back(line);
        return lines;
    }
};

TEST_F(Logging, LevelsAndAdvertsAreLoggedAndTheOldestEventsMakeRoom) {
    std::string full;
    for (std::size_t number = 0; number < LocalAnalytics::eventsKept; ++number)
        full += std::to_string(number) + '\n';
    storage().replace(LocalAnalytics::logFile, full);

    play("until Title\n tap earnbtn\n tap cp1\n back\n enter 13");
    play(solveTinyLevel);
    const std::vector<std::string> lines = log();
    ASSERT_EQ(lines.size(), LocalAnalytics::eventsKept);
    EXPECT_EQ(lines.front(), "5");
    EXPECT_THAT(
        std::vector(lines.end() - 5, lines.end()),
        testing::UnorderedElementsAre(
            R"({"name":"EARN_VIRTUAL_CURRENCY","parameters":{"CONTENT":"REWARD_AD","CONTENT_TYPE":"REWARD_AD SUCCESS"}})",
            R"({"name":"LEVEL_START","parameters":{"CONTENT_TYPE":"LEVEL STARTED","LEVEL":"13"}})",
            testing::HasSubstr("INTERSTITIAL AD REQUEST"), testing::HasSubstr("INTERSTITIAL AD SUCCESS"),
            R"({"name":"LEVEL_END","parameters":{"CONTENT_TYPE":"LEVEL ENDED","LEVEL":"13"}})"));
}

TEST_F(Logging, NothingIsLoggedWithoutServices) {
    setup.options.services = false;
    play("enter 13");
    EXPECT_THAT(log(), IsEmpty());
}

TEST_F(Logging, NothingIsLoggedWithoutAConfiguration) {
    setup.options.analyticsProject.clear();
    play("enter 13");
    EXPECT_THAT(log(), IsEmpty());
}

/// The game throws away what its push handlers say, so these are heard without it.
class Push : public testing::Test {
protected:
    Push() { analytics.MainAnalytics(); }

    const drive::ScratchDirectory folder;
    DirectoryFiles storage{folder.path()};
    Stage stage;
    LocalAnalytics service{stage, storage, "project", [](const Record&) {}};
    std::vector<std::string> heard;
    Analytics analytics{service, [this](const std::string& line) { heard.push_back(line); }};
};

TEST_F(Push, MessagesAndLaunchPayloadsReachTheirHandlers) {
    analytics.onInvoke({"from=launch"});
    storage.replace("push/news", "Level 13 is out\nlevel=13\nsum=1+1=2\n");
    stage.advanceTo(1min);
    EXPECT_THAT(heard, ElementsAre("project_id = project", "from = launch", testing::EndsWith("SUCCESS"),
                                   "onMessage: Level 13 is out", "level = 13", "sum = 1+1=2"));
}

TEST_F(Push, WhatIsNoFileInTheInboxIsPassedOverAtOnce) {
    storage.replace("push/news", "Level 13 is out\n");
    makeSpecialFile(folder.path() / "push/a pipe", SpecialFile::pipe);
    makeSpecialFile(folder.path() / "push/a folder", SpecialFile::directory);

    const PipeWatch watch({folder.path() / "push/a pipe"});
    stage.advanceTo(1min);
    EXPECT_FALSE(watch.hadToOpen()) << "the game waited for a writer";
    EXPECT_THAT(heard, testing::Contains("onMessage: Level 13 is out"));
    EXPECT_THAT(heard, testing::Not(testing::Contains(testing::HasSubstr("onMessageErr"))));
    EXPECT_THAT(storage.list("push"), ElementsAre("a folder", "a pipe"));
}

} // namespace
} // namespace qm

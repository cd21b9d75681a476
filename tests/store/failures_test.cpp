#include "device.hpp"

#include <gmock/gmock.h>
#include <set>

namespace qm {
namespace {

/// Passes every handler in the store, as the end of the process would.
struct PowerCut {};

enum class Failure { once, fromThenOn, powerCut };

/// Runs `action` with the call of that number failing. False if there were not so many calls.
bool runFailing(Device& device, Failure failure, int failingCall, const std::function<void()>& action) {
    int calls = 0;
    device.beforeEachCall = [&](std::string_view) {
        if (++calls == failingCall && failure == Failure::powerCut)
            throw PowerCut();
        if (calls == failingCall || (calls > failingCall && failure == Failure::fromThenOn))
            throw FileError("the disk has failed");
    };
    try {
        action();
    } catch (const PowerCut&) {
        device.warnings.emplace_back("the power has failed");
    }
    device.beforeEachCall = [](std::string_view) {};
    return calls >= failingCall;
}

void saveStep(ProgressStore& store, int step) {
    choose(store.settings, 1);
    store.settings.set(key::totalCoins, step);
    store.storeData1(progressAt(step));
}

bool anyFileHolds(const Device& device, const std::string& content) {
    return std::ranges::any_of(device.files.list(""),
                               [&](const auto& name) { return device.files.read(name) == content; });
}

class EachCallFails : public testing::TestWithParam<Failure> {};

TEST_P(EachCallFails, AStoreLeavesTheWholeOldStateOrTheWholeNewOne) {
    std::set<int> outcomes;
    for (int call = 1;; ++call) {
        Device device;
        ProgressStore& store = device.launch();
        saveStep(store, 1);
        if (!runFailing(device, GetParam(), call, [&] { saveStep(store, 2); }))
            break;
        SCOPED_TRACE(call);
        EXPECT_EQ(store.levelProgress(1), progressAt(2));
        EXPECT_FALSE(device.warnings.empty());
        EXPECT_THAT(device.get(firstBlockFile)["Game1"].asRecord(),
                    testing::AnyOf(progressAt(1), progressAt(2)));

        const ProgressStore& restarted = device.launch();
        const int step = restarted.settings[key::totalCoins];
        EXPECT_EQ(restarted.levelProgress(1), progressAt(step));
        outcomes.insert(step);
    }
    EXPECT_THAT(outcomes, testing::ElementsAre(1, 2));
}

TEST_P(EachCallFails, NothingThatCouldNotBeReadIsEverLost) {
    for (int call = 1;; ++call) {
        Device device;
        device.launch();
        device.files.replace(settingsFile, "cut sho");
        device.put(firstBlockFile, Record::of({{"Game2", progressAt(7)}}));
        const std::string block = device.files.read(firstBlockFile).value();
        const auto launchAndSave = [&] {
            ProgressStore& store = device.launch();
            if (device.failures.empty()) // else the game ends here
                saveStep(store, 1);
        };
        if (!runFailing(device, GetParam(), call, launchAndSave))
            break;
        device.failures.clear();
        EXPECT_TRUE(anyFileHolds(device, "cut sho")) << call;
        EXPECT_TRUE(anyFileHolds(device, block) || device.get(firstBlockFile).has("Game2")) << call;
    }
}

INSTANTIATE_TEST_SUITE_P(Store, EachCallFails,
                         testing::Values(Failure::once, Failure::fromThenOn, Failure::powerCut));

TEST(DamagedFiles, AreKeptBesideTheOriginalOnceEach) {
    Device device;
    device.files.replace(settingsFile, "first");
    device.files.replace(firstBlockFile, encodeAmf3(List()));
    EXPECT_EQ(device.launch().settings[key::totalCoins], 10);
    EXPECT_THAT(device.warnings, testing::Contains(testing::HasSubstr("QuillMoor.conf.damaged")));
    EXPECT_EQ(device.files.read(settingsFile), "");
    EXPECT_EQ(device.files.read(firstBlockFile), encodeAmf3(List()));

    device.files.replace(settingsFile, "second");
    device.launch();
    EXPECT_EQ(device.files.read("QuillMoor.conf.damaged"), "first");
    EXPECT_EQ(device.files.read("QuillMoor.conf.damaged-2"), "second");
    EXPECT_TRUE(device.files.exists("File1to10.conf.damaged"));
    EXPECT_FALSE(device.files.exists("File1to10.conf.damaged-2"));
}

TEST(DirectoryFiles, StayInsideTheirDirectoryAndLeaveNoTemporaries) {
    Device device;
    EXPECT_THROW(device.files.replace("a/../../outside", ""), FileError);
    EXPECT_THROW(device.files.read("/etc/passwd"), FileError);

    device.files.replace("a/b/file", "content");
    EXPECT_THROW(device.files.replace("a/b", "over a directory"), FileError);
    EXPECT_THAT(device.files.list("a"), testing::ElementsAre("b"));
    EXPECT_THROW(DirectoryFiles(device.directory / "a/b/file").requireWritable(), FileError);
}

} // namespace
} // namespace qm

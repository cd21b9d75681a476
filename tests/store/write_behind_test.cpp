#include "device.hpp"
#include "platform/files/write_behind.hpp"

#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <map>
#include <thread>

namespace qm {
namespace {

using testing::ElementsAre;

/// Files in memory, which note each change made to them and may be made to fail or to stall.
class Memory final : public Files {
public:
    struct Shared {
        std::map<std::string, std::string> files;
        std::vector<std::string> changes;
        std::string failing;            ///< a name whose changes fail
        std::shared_future<void> stall; ///< what each change waits for, if valid
        std::atomic<int> begun = 0;
    };

    explicit Memory(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

    using Files::read;
    std::optional<std::string> read(std::string_view name, std::size_t /*largest*/) const override {
        const auto found = shared_->files.find(std::string(name));
        return found == shared_->files.end() ? std::nullopt : std::optional(found->second);
    }
    bool exists(std::string_view name) const override { return shared_->files.contains(std::string(name)); }
    std::vector<std::string> list(std::string_view directory) const override {
        std::vector<std::string> names;
        for (const auto& [name, content] : shared_->files)
            if (directory.empty() && name.find('/') == name.npos)
                names.push_back(name);
        return names;
    }
    void replace(std::string_view name, std::string_view content) override {
        change("replace " + std::string(name) + " " + std::string(content), name);
        shared_->files[std::string(name)] = content;
    }
    void rename(std::string_view from, std::string_view to) override {
        change("rename " + std::string(from) + " " + std::string(to), to);
        auto node = shared_->files.extract(std::string(from));
        if (node)
            shared_->files[std::string(to)] = node.mapped();
    }
    void remove(std::string_view name) override {
        change("remove " + std::string(name), name);
        shared_->files.erase(std::string(name));
    }

private:
    void change(std::string what, std::string_view name) const {
        ++shared_->begun;
        if (shared_->stall.valid())
            shared_->stall.wait();
        if (name == shared_->failing)
            throw FileError("the disk is full");
        shared_->changes.push_back(std::move(what));
    }

    std::shared_ptr<Shared> shared_;
};

struct Queued {
    std::shared_ptr<Memory::Shared> disk = std::make_shared<Memory::Shared>();
    WriteBehind files{std::make_unique<Memory>(disk), WriteBehind::Worker::caller};

    /// What the files show, name by name.
    std::map<std::string, std::string> seen() const {
        std::map<std::string, std::string> shown;
        for (const std::string& name : files.list(""))
            shown[name] = files.read(name).value_or("(unreadable)");
        return shown;
    }
};

TEST(WriteBehind, ReadsSeeWhatIsQueuedAndTheDiskEndsTheSame) {
    // Each script starts from a disk that holds `a` = "old".
    const std::vector<std::function<void(Files&)>> scripts{
        [](Files& f) { f.replace("a", "1"), f.replace("b", "2"), f.replace("a", "3"); },
        [](Files& f) { f.rename("a", "b"), f.replace("a", "new"); },
        [](Files& f) { f.replace("a", "1"), f.rename("a", "a.damaged"), f.replace("a", "2"); },
        [](Files& f) { f.remove("a"), f.replace("b", "1"), f.rename("b", "a"), f.remove("b"); },
        [](Files& f) { f.replace("b", "1"), f.rename("a", "b"); },
        [](Files& f) { f.rename("a", "b"), f.rename("b", "c"), f.replace("b", "2"); },
    };
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        Queued queued;
        queued.disk->files["a"] = "old";
        scripts[i](queued.files);
        EXPECT_EQ(queued.disk->files.size(), 1) << i << ": nothing has been written yet";
        const auto before = queued.seen();
        EXPECT_EQ(queued.files.exists("a"), before.contains("a")) << i;
        queued.files.writeOut();
        EXPECT_EQ(queued.seen(), before) << i;
        EXPECT_EQ(queued.disk->files, before) << i;
    }
}

TEST(WriteBehind, AFileChangedAgainWhileItWaitsIsWrittenOnceInItsPlace) {
    Queued queued;
    for (const char* content : {"1", "2", "3"}) {
        queued.files.replace("settings", content);
        queued.files.replace("block", content);
    }
    queued.files.replace("log", "x");
    queued.files.writeOut();
    EXPECT_THAT(queued.disk->changes, ElementsAre("replace settings 3", "replace block 3", "replace log x"));
}

TEST(WriteBehind, AFailureIsToldLaterAndStopsNothingElse) {
    Queued queued;
    queued.disk->files["settings"] = "old";
    queued.disk->failing = "settings";
    queued.files.replace("settings", "new");
    queued.files.replace("block", "new");
    EXPECT_TRUE(queued.files.takeFailures().empty());
    queued.files.writeOut();
    const auto failures = queued.files.takeFailures();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures[0].name, "settings");
    EXPECT_EQ(failures[0].reason, "the disk is full");
    EXPECT_EQ(queued.disk->files["settings"], "old");
    EXPECT_EQ(queued.disk->files["block"], "new");
    EXPECT_TRUE(queued.files.takeFailures().empty());
}

TEST(WriteBehind, ItsThreadWritesWhileTheGameGoesOnAndADiskThatHangsHoldsNothingUp) {
    const auto disk = std::make_shared<Memory::Shared>();
    std::promise<void> answer;
    disk->stall = answer.get_future().share();
    {
        WriteBehind files(std::make_unique<Memory>(disk), WriteBehind::Worker::thread);
        files.replace("a", "1");
        while (disk->begun == 0)
            std::this_thread::yield();
        files.replace("a", "2"); // while the first is in hand
        EXPECT_EQ(files.read("a"), "2");
        EXPECT_FALSE(files.drain(std::chrono::milliseconds(50)));
        answer.set_value();
        EXPECT_TRUE(files.drain(std::chrono::seconds(10)));
        EXPECT_THAT(disk->changes, ElementsAre("replace a 1", "replace a 2"));
    }

    std::promise<void> never;
    disk->stall = never.get_future().share();
    const auto started = std::chrono::steady_clock::now();
    {
        WriteBehind files(std::make_unique<Memory>(disk), WriteBehind::Worker::thread);
        files.replace("b", "1");
        EXPECT_FALSE(files.drain(std::chrono::milliseconds(50)));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5))
        << "the end waits for no disk";
    never.set_value(); // lets the worker that was left behind finish
}

/// The queue over the real files keeps what they promise: the whole old content or the whole new one.
TEST(WriteBehind, OverDirectoryFilesEachFailingCallLeavesTheOldContentOrTheNew) {
    for (int failing = 1;; ++failing) {
        Device device;
        device.files.replace("a", "old");
        int calls = 0;
        device.beforeEachCall = [&](std::string_view /*call*/) {
            if (++calls == failing)
                throw FileError("the disk has failed");
        };
        WriteBehind files(std::make_unique<DirectoryFiles>(device.files), WriteBehind::Worker::caller);
        files.replace("a", "new");
        files.writeOut();
        const bool failed = !files.takeFailures().empty();
        device.beforeEachCall = [](std::string_view /*call*/) {};
        const std::string content = device.files.read("a").value_or("");
        EXPECT_TRUE(content == "new" || (failed && content == "old")) << failing << ": " << content;
        EXPECT_THAT(device.files.list(""), ElementsAre("a")) << failing;
        if (!failed)
            break;
    }
}

} // namespace
} // namespace qm

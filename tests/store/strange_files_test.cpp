#include "device.hpp"
#include "special_files.hpp"
#include "store/record_file.hpp"

#include <gmock/gmock.h>

#include <map>
#include <span>

namespace qm {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

/// Every file below the directory, with its content; links as where they lead.
std::map<std::string, std::string> contents(const fs::path& directory) {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(directory)) {
        const std::string name = fs::relative(entry.path(), directory);
        if (entry.is_symlink())
            found[name] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file())
            found[name] = DirectoryFiles(directory).read(name).value();
    }
    return found;
}

void saveStep(ProgressStore& store, int step) {
    choose(store.settings, 1);
    store.settings.set(key::totalCoins, step);
    store.storeData1(progressAt(step));
    store.settings.MainStorage();
}

class NoRegularFile : public testing::TestWithParam<SpecialFile> {};

TEST_P(NoRegularFile, IsReadAtOnceAsADamagedFileAndKeptAsItIs) {
    Device device;
    saveStep(device.launch(), 1);
    const fs::path settings = device.directory / settingsFile;
    const fs::path block = device.directory / firstBlockFile;
    makeSpecialFile(settings, GetParam());
    makeSpecialFile(block, GetParam());

    ProgressStore* store = nullptr;
    {
        const PipeWatch watch({settings, block});
        store = &device.launch();
        EXPECT_FALSE(watch.hadToOpen()) << "the game waited for a writer";
    }
    EXPECT_EQ(store->settings[key::totalCoins], 10);
    EXPECT_THAT(device.warnings, Contains(HasSubstr("no regular file")));

    saveStep(*store, 2);
    for (const fs::path& file : {settings, block}) {
        EXPECT_EQ(fs::symlink_status(file.string() + ".damaged").type(), typeOf(GetParam())) << file;
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
    }
    EXPECT_EQ(device.launch().settings[key::totalCoins], 2);
}

INSTANTIATE_TEST_SUITE_P(Store, NoRegularFile,
                         testing::Values(SpecialFile::pipe, SpecialFile::socket, SpecialFile::directory),
                         [](const auto& kind) { return nameOf(kind.param); });

TEST(UnreadableFiles, EndTheGameAndAreNeitherMovedNorOverwritten) {
    // A file without read permission fails its opening; a bad disk fails later.
    for (const std::string_view failing : {"open", "inspect", "read"}) {
        SCOPED_TRACE(failing);
        Device device;
        saveStep(device.launch(), 1);
        const auto saved = contents(device.directory);

        device.beforeEachCall = [&](std::string_view call) {
            if (call == failing)
                throw FileError("cannot " + std::string(call) + " it: Permission denied");
        };
        ProgressStore& store = device.launch();
        device.beforeEachCall = [](std::string_view) {};
        ASSERT_FALSE(device.failures.empty());
        EXPECT_THAT(device.failures, testing::Each(HasSubstr("cannot be read: cannot")));
        EXPECT_THAT(device.failures, Contains(HasSubstr(settingsFile)));
        // What the game still does before it ends reaches no file.
        saveStep(store, 2);
        EXPECT_EQ(contents(device.directory), saved);
        device.failures.clear();
    }
}

TEST(LargeFiles, AreRefusedByTheirSizeBeforeAnyOfThemIsReadAndKeptWithoutACopy) {
    Device device;
    int reads = 0;
    DirectoryFiles files(device.directory, [&](std::string_view call) { reads += call == "read"; });

    // The heaviest record that can be written is read back.
    List numbers;
    for (std::size_t count = 3; count < maxValueWeight; ++count)
        numbers.append(0.5);
    const std::string heaviest = encodeAmf3(Record::of({{"n", numbers}}));
    EXPECT_LE(heaviest.size(), RecordFile::largestFor({}));
    files.replace("Heaviest.conf", heaviest);
    EXPECT_TRUE(RecordFile(files, device, "Heaviest.conf").read());

    // Files without holes would take as long to make as to read.
    files.replace(settingsFile, "");
    fs::resize_file(device.directory / settingsFile, RecordFile::largestFor({}) + 1);
    files.replace("huge.qmp", "");
    fs::resize_file(device.directory / "huge.qmp", Files::largestFile + 1);
    reads = 0;
    EXPECT_THROW(files.read("huge.qmp"), UnfitFileError);
    RecordFile settings(files, device, std::string(settingsFile));
    EXPECT_FALSE(settings.read());
    EXPECT_THAT(device.warnings, Contains(HasSubstr("holds more than")));
    settings.write(Record::of({{"tcoin", 0}}));
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(fs::file_size(device.directory / "QuillMoor.conf.damaged"), RecordFile::largestFor({}) + 1);
    EXPECT_EQ(device.get(settingsFile), Record::of({{"tcoin", 0}}));
}

TEST(LinkedSaves, AreWrittenThroughTheLinkBesideWhatItLeadsTo) {
    struct Case {
        const char* kind;
        std::string leadsTo; ///< from the storage directory
        std::string written; ///< in dotfiles
        int coins;
    };
    const Case cases[] = {
        {"absolute", "STORAGE/dotfiles/quillmoor.conf", "quillmoor.conf", 33},
        {"relative", "dotfiles/quillmoor.conf", "quillmoor.conf", 33},
        {"to a link", "dotfiles/link", "quillmoor.conf", 33},
        {"to nothing yet", "dotfiles/missing.conf", "missing.conf", 10},
    };
    for (const Case& link : cases) {
        SCOPED_TRACE(link.kind);
        Device device;
        DirectoryFiles dotfiles(device.directory / "dotfiles");
        device.put("dotfiles/quillmoor.conf", Record::of({{"tcoin", 0}, {"totalCoins", 33}}));
        fs::create_symlink("quillmoor.conf", device.directory / "dotfiles/link");
        std::string leadsTo = link.leadsTo;
        if (leadsTo.starts_with("STORAGE"))
            leadsTo.replace(0, 7, device.directory.string());
        fs::create_symlink(leadsTo, device.directory / settingsFile);

        ProgressStore& store = device.launch();
        EXPECT_EQ(store.settings[key::totalCoins], link.coins);
        saveStep(store, 2);
        EXPECT_EQ(fs::read_symlink(device.directory / settingsFile), leadsTo);
        EXPECT_EQ(decodeAmf3(dotfiles.read(link.written).value()).asRecord()["totalCoins"], 2);
        for (const auto& [name, content] : contents(device.directory))
            EXPECT_THAT(name, testing::Not(HasSubstr(".new-")));
    }
}

TEST(OwnedDirectories, HoldOutASecondGameAndLoseWhatWritesCutShortLeft) {
    Device device;
    const std::string left[] = {"QuillMoor.conf.new-AbC123", "File1to10.conf.new-x9Y8z7",
                                "dotfiles/linked.conf.new-QwErT0"};
    const std::string kept[] = {"notes.new-12345",        "QuillMoor.conf.new-abc12!",
                                "push/a.conf.new-AbC123", "dotfiles/other.conf.new-QwErT0",
                                "dotfiles/linked.conf",   "QuillMoor.conf.new-ABCDEFG"};
    for (const auto& names : {std::span<const std::string>(left), std::span<const std::string>(kept)})
        for (const std::string& name : names)
            device.files.replace(name, "part of a write");
    fs::create_symlink("dotfiles/linked.conf", device.directory / "Linked.conf");
    fs::create_directory(device.directory / "folder.new-AbC123");

    std::optional<FolderLock> lock = device.files.own();
    for (const std::string& name : left)
        EXPECT_FALSE(device.files.exists(name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(device.files.exists(name)) << name;
    EXPECT_TRUE(device.files.exists("folder.new-AbC123"));
    EXPECT_TRUE(device.files.exists("Linked.conf"));

    try {
        [[maybe_unused]] const FolderLock second = DirectoryFiles(device.directory).own();
        ADD_FAILURE() << "two games own one directory";
    } catch (const FileError& error) {
        EXPECT_EQ(error.what(), "another game is using " + device.directory.string());
    }
    const fs::path elsewhere = device.directory / "push";
    EXPECT_NO_THROW(DirectoryFiles(elsewhere).own()) << "another directory, even inside, is free";
    lock.reset();
    EXPECT_NO_THROW(device.files.own());
}

} // namespace
} // namespace qm

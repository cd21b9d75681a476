#include "device.hpp"

namespace qm {
namespace {

TEST(Blocks, EachLevelUpToFiftyGoesToItsOwnFile) {
    Device device;
    ProgressStore& store = device.launch();
    for (const int level : {10, 11, 50, 51}) {
        choose(store.settings, level);
        store.storeData1(progressAt(level));
    }
    EXPECT_EQ(device.get(firstBlockFile), Record::of({{"Game10", progressAt(10)}}));
    EXPECT_EQ(device.get("File11to20.conf"), Record::of({{"Game11", progressAt(11)}}));
    EXPECT_EQ(device.get("File41to50.conf"), Record::of({{"Game50", progressAt(50)}}));
    EXPECT_EQ(device.files.read("File51to60.conf"), "");
    EXPECT_TRUE(store.levelProgress(51).empty());
}

TEST(Blocks, AStoredRecordIsLiveInTheSettingsWhoseCopyWinsAtTheStart) {
    Device device;
    ProgressStore& store = device.launch();
    choose(store.settings, 1);
    const LevelProgress running = progressAt(1);
    store.storeData1(running);
    running.set("puzzle1", 2);
    store.settings.MainStorage();

    EXPECT_EQ(device.get(firstBlockFile)["Game1"], Value(progressAt(1)));
    EXPECT_EQ(device.launch().levelProgress(1), progressAt(2));

    // A store that the game does not outlive must not be undone by that copy.
    ProgressStore& again = device.launch();
    choose(again.settings, 1);
    again.storeData1(progressAt(3));
    EXPECT_EQ(device.launch().levelProgress(1), progressAt(3));
}

TEST(Blocks, AReplayEntersTheSettingsOnlyIfItsBlockIsThereAlready) {
    Device device;
    ProgressStore& store = device.launch();
    choose(store.settings, 1);
    store.settings.markCompleted(1);
    store.storeData1(progressAt(1));
    EXPECT_FALSE(store.settings.record().has("Object1to10"));

    choose(store.settings, 2);
    store.storeData1(progressAt(2));
    store.settings.MainStorage();
    choose(store.settings, 1);
    store.storeData1(progressAt(3));
    EXPECT_EQ(device.launch().levelProgress(1), progressAt(3)) << "the copy in the settings was stale";
}

} // namespace
} // namespace qm

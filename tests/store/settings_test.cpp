#include "device.hpp"

namespace qm {
namespace {

TEST(Settings, AFirstLaunchLeavesEmptyFilesAndWritesOnlyWhatWasSet) {
    Device device;
    SettingsRecord& settings = device.launch().settings;
    for (const auto name : {settingsFile, firstBlockFile, std::string_view("File91to101.conf")})
        EXPECT_EQ(device.files.read(name), "") << name;

    settings.add(key::SessionNumber, 1);
    settings.MainStorage();
    EXPECT_EQ(device.get(settingsFile),
              Record::of({{"data", Record()}, {"SessionNumber", 2}, {"foodcount", 1}, {"totalCoins", 10}}));
    EXPECT_TRUE(device.warnings.empty());
}

TEST(Settings, EveryKindSurvivesARestartButCountersOfOneLaunchDoNot) {
    Device device;
    SettingsRecord& before = device.launch().settings;
    before.set(key::tcoin, 0);
    before.set(key::bgsoundon, false);
    before.set(key::Language, "thai");
    before.set(key::GsaveTime, 1798000000123);
    before.insert(key::SarrShownHint, "12");
    before.insert(key::SarrShownHint, "12");
    before.set(key::StarArray, 3, 4);
    before.markCompleted(3);
    before.add(key::HintUseCount, 2);
    before.edit(key::data).set("finshlevel", 1);
    before.MainStorage();

    SettingsRecord& after = device.launch().settings;
    EXPECT_FALSE(after[key::bgsoundon]);
    EXPECT_EQ(after[key::Language], "thai");
    EXPECT_EQ(after[key::GsaveTime], 1798000000123);
    EXPECT_EQ(after.record()["SarrShownHint"], Value(List::of({"12"})));
    EXPECT_TRUE(after.contains(key::SarrShownHint, "12"));
    EXPECT_EQ(after.at(key::StarArray, 3), 4);
    EXPECT_EQ(after.record()["StarArray"].asList().size(), 102U);
    EXPECT_EQ(after.record()["StarArray"].asList()[0], Value(""));
    EXPECT_TRUE(after.isCompleted(3));
    EXPECT_EQ(after[key::HintUseCount], 0);
    EXPECT_EQ(after.edit(key::data)["finshlevel"], Value(1));
}

TEST(Settings, UnfitValuesKeepTheirDefaultsAndUnknownKeysAreWrittenBack) {
    Device device;
    const Record future = Record::of({{"list", List::of({1, "two"})}});
    device.put(settingsFile, Record::of({{"tcoin", 0},
                                         {"Aid12", 9},
                                         {"Language", "de"},
                                         {"Langstr", "26"},
                                         {"totalCoins", 1e300},
                                         {"foodcount", 7.9},
                                         {"effctsound", "no"},
                                         {"TotalHintCount", {}},
                                         {"GsaveTime", 1e300},
                                         {"Object1to10", 5},
                                         {"StarArray", List::of({"", 2})},
                                         {"future", future}}));
    device.put(firstBlockFile, Record::of({{"Game1", progressAt(2)}, {"Game2", "odd"}}));

    ProgressStore& store = device.launch();
    SettingsRecord& settings = store.settings;
    EXPECT_EQ(settings[key::Aid12], 1);
    EXPECT_EQ(settings[key::Language], "english");
    EXPECT_EQ(settings[key::Langstr], "");
    EXPECT_EQ(settings[key::totalCoins], 10);
    EXPECT_EQ(settings[key::foodcount], 7);
    EXPECT_TRUE(settings[key::effctsound]);
    EXPECT_EQ(settings[key::TotalHintCount], 5);
    EXPECT_EQ(settings[key::GsaveTime], 0);
    EXPECT_EQ(settings.at(key::StarArray, 1), 2);
    EXPECT_EQ(settings.at(key::StarArray, 12), 0);
    EXPECT_EQ(store.levelProgress(1), progressAt(2));
    EXPECT_TRUE(store.levelProgress(2).empty());

    settings.MainStorage();
    EXPECT_EQ(device.get(settingsFile)["future"], Value(future));
}

TEST(Settings, ARecordWithoutTheMarkIsNotTakenButIsWrittenBack) {
    Device device;
    device.put(settingsFile, Record::of({{"Aid12", 3}}));
    SettingsRecord& settings = device.launch().settings;
    EXPECT_EQ(settings[key::Aid12], 1);
    EXPECT_EQ(device.files.read(settingsFile), "");

    settings.set(key::tcoin, 10);
    settings.MainStorage();
    EXPECT_EQ(device.launch().settings[key::Aid12], 3);
}

TEST(Settings, AReplacementKeepsForThisRunWhatItLacks) {
    Device device;
    ProgressStore& store = device.launch();
    choose(store.settings, 1);
    store.settings.set(key::Aid12, 2);
    store.storeData1(progressAt(1));

    const Record secondBlock = Record::of({{"Game11", progressAt(5)}});
    store.settings.replace(Record::of({{"tcoin", 0}, {"totalCoins", 99}, {"Object11to20", secondBlock}}));
    EXPECT_EQ(store.settings[key::Aid12], 2);
    EXPECT_EQ(store.levelProgress(1), progressAt(1));
    EXPECT_EQ(store.levelProgress(11), progressAt(5));
    EXPECT_EQ(
        device.get(settingsFile),
        Record::of({{"tcoin", 0}, {"totalCoins", 99}, {"foodcount", 1}, {"Object11to20", secondBlock}}));
}

} // namespace
} // namespace qm

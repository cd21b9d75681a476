#include "device.hpp"
#include "store/online/local/cloud_folder.hpp"

namespace qm {
namespace {

/// The greatest `size` up to `most` for which the game takes the file that `put` leaves, found by asking it.
std::size_t greatestTaken(Device& device, std::size_t most, const std::function<void(std::size_t)>& put,
                          const std::function<bool(ProgressStore&)>& taken) {
    std::size_t least = 0;
    while (least < most) {
        const std::size_t size = most - (most - least) / 2;
        for (const std::string& name : device.files.list(""))
            if (name.find(".damaged") != std::string::npos)
                std::filesystem::remove(device.directory / name);
        device.files.replace(settingsFile, "");
        device.files.replace(firstBlockFile, "");
        bool written = true;
        try {
            put(size);
        } catch (const EncodingError&) {
            written = false; // more than can be written at all
        }
        if (written && taken(device.launch()))
            least = size;
        else
            most = size - 1;
    }
    device.warnings.clear();
    return least;
}

Record paddedSettings(std::size_t size) {
    return Record::of({{"tcoin", 0}, {"Aid12", 3}, {"future", std::string(size, 'f')}});
}

bool settingsTaken(ProgressStore& store) {
    return store.settings[key::Aid12] == 3;
}

/// A level's record that holds a value of this depth.
LevelProgress deepProgress(std::size_t depth) {
    Value deep = List();
    for (std::size_t level = 1; level < depth; ++level)
        deep = List::of({deep});
    return Record::of({{"saved", true}, {"deep", deep}});
}

LevelProgress heavyProgress(std::size_t size) {
    return Record::of({{"saved", true}, {"pad", std::string(size, 'p')}});
}

/// Completes a level as the game does, and saves the settings.
void complete(SettingsRecord& settings, int level) {
    settings.markCompleted(level);
    settings.set(key::StarArray, level, 3);
    settings.add(key::SstarCount, 2);
    settings.add(key::LearderValue, 1);
    settings.edit(key::data).set("finshlevel", level);
    settings.insert(key::arrWaitingRemove, level + 1);
    settings.MainStorage();
}

TEST(Limits, TheHeaviestSettingsTakenStillSaveACompletedLevel) {
    Device device;
    const std::size_t size = greatestTaken(
        device, maxValueWeight, [&](std::size_t n) { device.put(settingsFile, paddedSettings(n)); },
        settingsTaken);
    ASSERT_GT(size, maxValueWeight / 2);
    device.put(settingsFile, paddedSettings(size));

    ProgressStore& store = device.launch();
    choose(store.settings, 1);
    store.storeData1(progressAt(2));
    complete(store.settings, 1);
    EXPECT_TRUE(device.warnings.empty()) << device.warnings.front();

    ProgressStore& after = device.launch();
    EXPECT_TRUE(after.settings.isCompleted(1));
    EXPECT_EQ(after.levelProgress(1), progressAt(2));
    EXPECT_EQ(after.settings.record()["future"].asText().size(), size);
}

TEST(Limits, BlocksAsDeepAndAsHeavyAsTakenCanBeCopiedIntoTheHeaviestSettings) {
    struct Case {
        const char* name;
        std::size_t most;
        LevelProgress (*progress)(std::size_t);
        bool heavySettings;
    };
    const Case cases[] = {{"deep", maxValueDepth - 2, deepProgress, false},
                          {"heavy", maxValueWeight, heavyProgress, true}};
    for (const auto& [name, most, progress, heavySettings] : cases) {
        Device device;
        const std::size_t size = greatestTaken(
            device, most,
            [&](std::size_t n) {
                device.put(firstBlockFile, Record::of({{"Game1", progress(n)}}));
            },
            [](ProgressStore& store) { return store.levelProgress(1).has("saved"); });
        const std::size_t settingsSize =
            heavySettings
                ? greatestTaken(
                      device, maxValueWeight,
                      [&](std::size_t n) { device.put(settingsFile, paddedSettings(n)); }, settingsTaken)
                : 0;
        device.put(settingsFile, paddedSettings(settingsSize));
        // Every block that can be stored holds a level in progress, as far as its file can.
        const auto fitting = [&](int level) {
            return progress(size + levelKey(1).size() - levelKey(level).size());
        };
        for (int level = 1; level <= 41; level += 10)
            device.put("File" + std::to_string(level) + "to" + std::to_string(level + 9) + ".conf",
                       Record::of({{levelKey(level), fitting(level)}}));

        ProgressStore& store = device.launch();
        for (int level = 1; level <= 41; level += 10) {
            choose(store.settings, level);
            store.storeData1(store.levelProgress(level)); // left, as it was resumed
        }
        complete(store.settings, 42);
        EXPECT_TRUE(device.warnings.empty()) << name << ": " << device.warnings.front();

        ProgressStore& after = device.launch();
        EXPECT_TRUE(after.settings.isCompleted(42)) << name;
        for (int level = 1; level <= 41; level += 10) {
            EXPECT_TRUE(after.settings.record()[key::blocks[level / 10].name].isRecord()) << name << level;
            EXPECT_EQ(after.levelProgress(level), fitting(level)) << name << level;
        }
    }
}

TEST(Limits, TheHeaviestSettingsTakenGoThroughTheCloudAndBack) {
    Device device;
    const std::size_t size = greatestTaken(
        device, maxValueWeight, [&](std::size_t n) { device.put(settingsFile, paddedSettings(n)); },
        settingsTaken);
    // As many numbers weigh as much as the text, and take the most room as JSON text for their weight.
    const Record numbers = paddedSettings(0);
    const List list;
    for (std::size_t number = 0; number < size; ++number)
        list.append(-2.2250738585072014e-308);
    numbers.set("future", list);
    device.put(settingsFile, numbers);
    SettingsRecord& settings = device.launch().settings;
    ASSERT_EQ(settings[key::Aid12], 3);

    CloudFolder cloud(device.directory / "cloud");
    cloud.saveSnapshot("Robin", {.name = "saved", .content = encodeJson(settings.record())});
    settings.replace(decodeJson(cloud.loadSnapshot("Robin", "saved").content).asRecord());
    EXPECT_TRUE(device.warnings.empty()) << device.warnings.front();
    EXPECT_EQ(device.launch().settings.record()["future"].asList().size(), size);
}

} // namespace
} // namespace qm

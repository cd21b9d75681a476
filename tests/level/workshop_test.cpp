#include "workshop_test.hpp"

#include "platform/files/directory_files.hpp"
#include "platform/package/definition.hpp"

namespace qm::workshop {
namespace {

Package readPackage(const std::filesystem::path& file) {
    return Package::read(DirectoryFiles(file.parent_path()).read(file.filename().string()).value());
}

/// The workshop's texts, each of which is its own key.
Package texts() {
    const auto content = std::make_shared<PackageContent>();
    for (const char* key :
         {"level_title", "level_subtitle", "item_any", "hint_rules", "starttext_1", "starttext_2"})
        content->texts[key].fill(key);
    return Package(content);
}

} // namespace

Workshop::Workshop() {
    static const Package commonUi = readPackage(QUILLMOOR_PACKAGES "/Kestrove_CUI.qmp");
    static const Package helpPanels = readPackage(QUILLMOOR_PACKAGES "/HSW_panel.qmp");
    for (const Package& package : {commonUi, helpPanels, texts()})
        library.add(package);
}

Workshop::~Workshop() {
    EXPECT_THAT(stage.takeFaults(), IsEmpty());
}

void Workshop::load(const Record& record) {
    static const Package package = readPackage(WORKSHOP_PACKAGE);
    if (root)
        stage.run([this] { root->removel(); });
    stage.run([&] {
        root = std::make_unique<LevelRoot>(common, level, package, stage.root());
        root->stretchBy(45);
        root->getAccess(record);
    });
}

void Workshop::resumeIn(std::string_view view, Members counters, std::initializer_list<Value> items) {
    const Record record = Record::of({{"saved", "saved"}, {"labelname", view}, {"puzzlesolved1", true}});
    const List slots;
    while (slots.size() < items.size())
        slots.append(static_cast<int>(slots.size()) + 1);
    record.set("invShownHint", slots);
    record.set("invFrameHint", List::of(items));
    for (const auto& [name, value] : counters)
        record.set(name, value);
    load(record);
    click("btnContinue");
}

void Workshop::interrupt() {
    load(root->record());
    click("btnContinue");
}

void Workshop::click(std::string_view target) {
    press(target);
    release();
}

void Workshop::tap(std::string_view target) {
    click(target);
    wait(1900ms);
}

void Workshop::drag(std::string_view slot, Point to) {
    press(slot);
    stage.pointerMove(to);
    wait(50ms);
    release();
}

bool Workshop::marks(std::string_view mark, std::string_view target) {
    return shows(mark) && clip(target).bounds().contains(clip(mark).toStage({}));
}

std::vector<int> Workshop::strip() {
    std::vector<int> items;
    for (const Clip& slot : clip("mcContainer").children())
        if (const Clip picture = slot.find("icon.items"))
            items.push_back(picture.frame());
    return items;
}

} // namespace qm::workshop

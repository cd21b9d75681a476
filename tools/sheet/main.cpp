// Lays out every view along a level's route on contact sheets; see docs/testing.md.

#include "drive/player.hpp"
#include "drive/route.hpp"
#include "platform/command_line.hpp"
#include "platform/display/renderer.hpp"
#include "platform/paint/sheet.hpp"
#include "platform/process.hpp"

#include <algorithm>
#include <iostream>
#include <set>
#include <utility>

namespace qm::drive {
namespace {

/// Takes pictures, and writes a sheet whenever one is full.
class Photographer {
public:
    Photographer(Device& device, std::filesystem::path file) : device_(device), file_(std::move(file)) {}

    void shoot(const std::string& caption) {
        device_.paint();
        sheet_.add(device_.renderer(), {{{0, stageHeight - 24, stageWidth, 24}, caption}});
        for (const std::string& text : unfitTexts(device_.stage()))
            std::cout << caption << ": " << text << '\n';
        if (sheet_.size() == columns * rows)
            writeSheet();
    }

    void writeSheet() {
        if (sheet_.size() == 0)
            return;
        std::filesystem::path file = file_;
        if (++written_ > 1)
            file.replace_filename(file_.stem().string() + "-" + std::to_string(written_) + ".png");
        std::exchange(sheet_, {}).writePng(file, columns);
        std::cout << file.string() << '\n';
    }

private:
    static constexpr std::size_t columns = 3;
    static constexpr std::size_t rows = 4;

    Device& device_;
    std::filesystem::path file_;
    Sheet sheet_;
    int written_ = 0;
};

/// Each view as the route first finds it and, if `everyStage`, as each stage leaves it.
void photograph(const Route& route, Session& session, Photographer& photographer, bool everyStage) {
    Device& device = session.device();
    std::set<std::string> seen;
    const auto play = [&](const std::string& command) {
        session.play(command);
        if (seen.insert(viewOf(device)).second)
            photographer.shoot(viewOf(device));
    };
    // A route needs no clues, so it passes their close-ups by.
    const auto visitTheRest = [&] {
        for (const std::string& label : device.levelClip().labels())
            try {
                if (!seen.contains(label) && (label.starts_with("main") || label.starts_with("zoom")))
                    play("view " + label);
            } catch (const NoWay&) {
                std::cout << label << " cannot be reached before the last stage\n";
            }
    };
    play(route.enter());
    for (const RouteStage& stage : route.stages) {
        if (&stage == &route.stages.back()) {
            visitTheRest();
            takeUp(session, route);
        } else {
            std::ranges::for_each(stage.lines, play);
        }
        if (everyStage || &stage == &route.stages.back())
            photographer.shoot(viewOf(device) + ": " + stage.name());
    }
    session.play(route.finish);
    session.closePopups();
    photographer.shoot("cong");
    play("tap playagnbtn1");
    photographer.writeSheet();
}

} // namespace
} // namespace qm::drive

int main(int count, char** arguments) try {
    qm::shareOneHeapBetweenThreads();
    using namespace qm;
    drive::Setup setup;
    std::string file;
    std::string code = "en";
    bool everyStage = false;
    CommandLine commandLine("Writes contact sheets of the views along a level's route", setup.options);
    commandLine.add("level", setup.fromLevel, "The level's number");
    commandLine.add("file", file, "The first sheet, a PNG; the next are FILE-2.png and so on");
    commandLine.add("--language", code, "The language's code, such as de");
    commandLine.add("--stages", everyStage, "Also a picture after every stage");
    commandLine.require("level");
    commandLine.require("file");
    if (const auto status = commandLine.parse(count, arguments))
        return *status;
    const Language* language = findLanguage(code);
    if (!language)
        throw std::runtime_error("there is no language " + code);

    const drive::Route route = drive::Route::of(setup.fromLevel);
    drive::Session session(setup);
    session.chooseLanguage(*language);
    drive::Photographer photographer(session.device(), file);
    drive::photograph(route, session, photographer, everyStage);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "quillmoor-sheet: " << error.what() << '\n';
    return EXIT_FAILURE;
}

// Shows a drawing as the game would, straight from its sources; see docs/art-format.md.

#include "platform/display/renderer.hpp"
#include "platform/display/stage.hpp"
#include "platform/pack/packer.hpp"
#include "platform/paint/sheet.hpp"
#include "platform/process.hpp"

#include <iostream>

namespace fs = std::filesystem;
using namespace qm;

namespace {

constexpr std::string_view usage =
    "usage: quillmoor-view FILE[#ID] OUT.png [STEP...] [--language CODE] [--areas] [--centre]\n"
    "steps: CLIP=FRAME  -CLIP  +CLIP  FIELD:TEXT  /";

struct Request {
    fs::path file;
    std::string id;
    fs::path output;
    std::vector<std::string> steps;
    const Language* language = &languages.front();
    bool areas = false;
    bool centre = false;
};

/// By hand, since a step may begin with a dash.
Request parse(const std::vector<std::string>& arguments) {
    Request request;
    std::vector<std::string> plain;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--areas")
            request.areas = true;
        else if (arguments[i] == "--centre")
            request.centre = true;
        else if (arguments[i] == "--language" && i + 1 < arguments.size())
            request.language = findLanguage(arguments[++i]);
        else
            plain.push_back(arguments[i]);
    }
    if (plain.size() < 2 || !request.language)
        throw std::runtime_error(std::string(usage));
    const auto hash = plain[0].find('#');
    request.file = fs::absolute(plain[0].substr(0, hash)).lexically_normal();
    request.id = hash == std::string::npos ? "" : plain[0].substr(hash + 1);
    request.output = plain[1];
    request.steps.assign(plain.begin() + 2, plain.end());
    return request;
}

/// A file's package is the directory above it that has the kit beside it.
pack::Sources sourcesOf(const fs::path& file) {
    for (fs::path package = file.parent_path(); package.has_relative_path(); package = package.parent_path())
        if (fs::is_directory(package.parent_path() / "kit"))
            return {package, package.parent_path() / "kit"};
    return {file.parent_path(), fs::absolute("assets/kit")};
}

void perform(const std::string& step, const Clip& root) {
    const auto clipAt = [&](const std::string& path) { return path.empty() ? root : root[path]; };
    if (step.starts_with('+') || step.starts_with('-'))
        return clipAt(step.substr(1)).setVisible(step.front() == '+');
    const auto sign = step.find_first_of("=:");
    if (sign == std::string::npos)
        throw std::runtime_error(std::string(usage));
    const Clip clip = clipAt(step.substr(0, sign));
    const std::string value = step.substr(sign + 1);
    if (step[sign] == ':')
        clip.setText(value);
    else if (!value.empty() && std::isdigit(value.front()))
        clip.gotoAndStop(std::stoi(value));
    else
        clip.gotoAndStop(value);
}

void outline(const Clip& clip, std::vector<Sheet::Outline>& outlines) {
    for (const Clip& child : clip.children())
        if (child.visible()) {
            outlines.push_back({child.bounds(), child.name()});
            outline(child, outlines);
        }
}

} // namespace

int main(int argc, char** argv) try {
    qm::shareOneHeapBetweenThreads();
    const Request request = parse({argv + 1, argv + argc});
    Stage stage;
    stage.setLanguage(*request.language);
    const Clip root =
        stage.root().add(pack::compileDrawing(sourcesOf(request.file), request.file, request.id));
    if (request.centre)
        root.setPosition(root.position() + Point{stageWidth / 2, stageHeight / 2} - root.bounds().centre());

    Renderer renderer(static_cast<int>(stageWidth), static_cast<int>(stageHeight));
    Sheet sheet;
    const auto takePicture = [&] {
        const std::clock_t began = std::clock();
        renderer.paint(stage);
        std::cout << "picture " << sheet.size() + 1 << ": " << (std::clock() - began) * 1000 / CLOCKS_PER_SEC
                  << " ms of processor time\n";
        for (const std::string& text : unfitTexts(stage))
            std::cout << text << '\n';
        std::vector<Sheet::Outline> outlines;
        if (request.areas)
            outline(root, outlines);
        sheet.add(renderer, outlines);
    };
    for (const std::string& step : request.steps) {
        if (step == "/")
            takePicture();
        else
            perform(step, root);
    }
    takePicture();
    sheet.writePng(request.output, sheet.size() > 6 ? 3 : 2);

    const auto faults = stage.takeFaults();
    for (const std::string& fault : faults)
        std::cerr << fault << '\n';
    return faults.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}

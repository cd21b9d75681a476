#pragma once

#include "platform/display/stage.hpp"
#include "platform/pack/packer.hpp"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

namespace qm {

/// A stage, and a scratch directory of assets with one package and a kit.
class ArtTest : public testing::Test {
protected:
    ArtTest() {
        std::string name = std::filesystem::temp_directory_path() / "quillmoor-art-XXXXXX";
        assets = mkdtemp(name.data());
        sources = {assets / "package", assets / "kit", assets / "rendered"};
    }

    ~ArtTest() override { std::filesystem::remove_all(assets); }

    void write(const std::string& file, const std::string& content) const {
        std::filesystem::create_directories((assets / file).parent_path());
        std::ofstream(assets / file) << content;
    }

    /// Packs the body as the class "view", whose first line is line 1 of its file.
    std::string archiveOf(const std::string& body) const {
        write("package/view.svg", "<svg clip:class='view'>" + body + "</svg>");
        return pack::packDirectory(sources).archive;
    }

    Clip show(const std::string& body) {
        return stage.root().add(Package::read(archiveOf(body)).getClass("view"));
    }

    /// A section of a text table with `words` in every language but for those in `others`.
    static std::string textEntry(const std::string& key, const std::string& words,
                                 const std::map<std::string_view, std::string>& others = {}) {
        std::string entry = '[' + key + "]\n";
        for (const Language& language : languages)
            entry += std::string(language.code) + " = \"" +
                     (others.contains(language.code) ? others.at(language.code) : words) + "\"\n";
        return entry;
    }

    void wait(Duration time) { stage.advanceTo(stage.now() + time); }

    void tap(Point at) {
        stage.pointerPress(at);
        stage.pointerRelease(at);
    }

    std::function<void()> note(std::string what) {
        return [this, what] { log += what + ' '; };
    }

    std::filesystem::path assets;
    pack::Sources sources;
    Stage stage;
    std::string log;
};

} // namespace qm

#include "platform/pack/packer.hpp"

#include "platform/pack/compiler.hpp"
#include "platform/pack/tables.hpp"
#include "platform/package/archive.hpp"

#include <algorithm>

namespace qm::pack {
namespace fs = std::filesystem;
namespace {

std::vector<fs::path> filesIn(const fs::path& directory, std::initializer_list<std::string_view> endings) {
    std::vector<fs::path> files;
    if (fs::is_directory(directory))
        for (const auto& entry : fs::recursive_directory_iterator(directory))
            if (std::ranges::count(endings, entry.path().extension().string()) > 0)
                files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

/// The innermost directory that holds both.
fs::path commonDirectory(const fs::path& one, const fs::path& other) {
    const fs::path first = fs::absolute(one).lexically_normal();
    const fs::path second = fs::absolute(other).lexically_normal();
    fs::path common;
    const auto end = std::mismatch(first.begin(), first.end(), second.begin(), second.end()).first;
    std::for_each(first.begin(), end, [&](const fs::path& step) { common /= step; });
    return one == other ? common.parent_path() : common;
}

class Packer {
public:
    explicit Packer(const Sources& sources)
        : sources_(sources), expander_(commonDirectory(sources.package, sources.kit)) {}

    void addAllClasses() {
        for (const fs::path& file : filesIn(sources_.package, {".svg"}))
            compiler_.addClassesOf(file);
    }

    void addClass(const std::string& name, const fs::path& file, const std::string& id) {
        compiler_.addClass(name, id.empty() ? expander_.source(file) : expander_.resolve('#' + id, file));
    }

    void addSounds() {
        const fs::path settingsFile = sources_.package / "package.toml";
        const auto settings =
            fs::exists(settingsFile) ? readPackageSettings(settingsFile) : PackageSettings{};
        const auto add = [&](const fs::path& source, const fs::path& package) {
            const fs::path ogg =
                (sources_.sounds / package.filename() / source.filename()).replace_extension(".ogg");
            content_.sounds.try_emplace(
                source.stem().string() + settings.soundSuffix,
                std::make_shared<const std::string>(readFile(filesRead_.emplace_back(ogg))));
        };
        for (const fs::path& source : soundsOf(sources_.package))
            add(source, sources_.package);

        const auto kitSounds = soundsOf(sources_.kit);
        for (const auto& [name, where] : settings.sounds) {
            if (const auto source = std::ranges::find(kitSounds, fs::path(name), &fs::path::stem);
                source != kitSounds.end())
                add(*source, sources_.kit);
            if (!content_.sounds.contains(name + settings.soundSuffix))
                throw SourceError(where, "neither the package nor the kit has the sound \"" + name + '"');
        }
    }

    PackageContent finish() {
        addTexts();
        compiler_.measureDrawings();
        return std::move(content_);
    }

    std::vector<fs::path> filesRead() const {
        auto files = expander_.filesRead();
        files.insert(files.end(), filesRead_.begin(), filesRead_.end());
        return files;
    }

private:
    static std::vector<fs::path> soundsOf(const fs::path& package) {
        return filesIn(package / "sounds", {".sco", ".abc"});
    }

    TextTable textsOf(const fs::path& package) {
        TextTable table;
        for (const fs::path& file : filesIn(package / "texts", {".toml"}))
            readTexts(filesRead_.emplace_back(file), table);
        return table;
    }

    void addTexts() {
        content_.texts = textsOf(sources_.package);
        const TextTable kitTexts = textsOf(sources_.kit);
        for (const auto& [key, where] : compiler_.textsNamed()) {
            if (const auto shared = kitTexts.find(key); shared != kitTexts.end())
                content_.texts.insert(*shared);
            if (!content_.texts.contains(key))
                throw SourceError(where, "no text table has \"" + key + '"');
        }
    }

    const Sources& sources_;
    PackageContent content_;
    Expander expander_;
    Compiler compiler_{expander_, content_};
    std::vector<fs::path> filesRead_;
};

} // namespace

Packed packDirectory(const Sources& sources) {
    Packer packer(sources);
    packer.addAllClasses();
    packer.addSounds();
    std::string archive = writeArchive(packer.finish());
    readArchive(archive); // what the game would refuse fails here instead
    return {std::move(archive), packer.filesRead()};
}

Symbol compileDrawing(const Sources& sources, const fs::path& file, const std::string& id) {
    const std::string name = id.empty() ? file.stem().string() : id;
    Packer packer(sources);
    packer.addClass(name, file, id);
    return Package(std::make_shared<PackageContent>(packer.finish())).getClass(name);
}

} // namespace qm::pack

// Packs one directory of assets into its archive. The build runs it; see assets/CMakeLists.txt.

#include "platform/pack/packer.hpp"

#include <fstream>
#include <iostream>

namespace {

void write(const std::string& file, const std::string& content) {
    std::ofstream stream(file, std::ios::binary);
    if (!(stream << content).flush())
        throw std::runtime_error("cannot write " + file);
}

/// In the syntax of Make, so that the build packs again only when one of these files has changed.
std::string dependencyRule(const std::string& archive, const std::vector<std::filesystem::path>& files) {
    const auto escaped = [](const std::string& path) {
        std::string result;
        for (const char c : path)
            result += c == ' ' ? std::string("\\ ") : std::string(1, c);
        return result;
    };
    std::string rule = escaped(archive) + ':';
    for (const auto& file : files)
        rule += ' ' + escaped(file);
    return rule + '\n';
}

} // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() != 5) {
        std::cerr
            << "usage: quillmoor-pack PACKAGE_DIR KIT_DIR RENDERED_SOUNDS_DIR ARCHIVE DEPENDENCY_FILE\n";
        return 2;
    }
    const auto packed = qm::pack::packDirectory({arguments[0], arguments[1], arguments[2]});
    write(arguments[3], packed.archive);
    write(arguments[4], dependencyRule(arguments[3], packed.filesRead));
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}

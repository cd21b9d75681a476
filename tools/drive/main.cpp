#include "drive/driver.hpp"
#include "drive/entering.hpp"
#include "platform/command_line.hpp"
#include "platform/process.hpp"
#include "platform/record/encoding.hpp"

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

using namespace qm;

/// Runs one command and prints its answer, with "ok" first.
bool answer(drive::Driver& driver, const std::string& command) {
    try {
        const Record members = driver.run(command);
        std::cout << R"({"ok": true)" << (members.empty() ? "}" : ", " + encodeJson(members).substr(1))
                  << std::endl;
        return true;
    } catch (const std::runtime_error& error) {
        std::cout << R"({"ok": false, "error": )" << encodeJson(command + ": " + error.what()) << '}'
                  << std::endl;
        return false;
    }
}

bool play(const Options& options, std::istream& input, bool stopsAtFailure) {
    drive::Device device(options, std::chrono::system_clock::now());
    drive::Driver driver(device);
    bool ok = true;
    for (std::string line; ok && std::getline(input, line);)
        for (const std::string& command : drive::splitCommands(line))
            ok = answer(driver, command) || !stopsAtFailure;
    device.close();
    return ok;
}

} // namespace

int main(int count, char** arguments) try {
    qm::shareOneHeapBetweenThreads();
    Options options;
    std::string scriptName;
    int fromLevel = 0;
    CommandLine commandLine("Plays Quillmoor from a script, without a window (see docs/testing.md)", options);
    commandLine.add("--from-level", fromLevel, "Start with the levels below this one completed");
    commandLine.add("script", scriptName, "The commands [standard input]");
    commandLine.require("--storage");
    if (const auto status = commandLine.parse(count, arguments))
        return *status;
    completePaths(options);

    std::ifstream script(scriptName);
    if (!scriptName.empty() && !script)
        throw std::runtime_error("cannot read " + scriptName);
    if (fromLevel != 0)
        drive::writeHeadStart(options.storage, fromLevel);
    const bool ok = scriptName.empty() ? play(options, std::cin, false) : play(options, script, true);
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "quillmoor-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}

#include "platform/command_line.hpp"
#include "platform/process.hpp"
#include "platform/window/desktop.hpp"
#include "shell/game_shell.hpp"

#include <cstdlib>
#include <iostream>

int main(int count, char** arguments) try {
    qm::shareOneHeapBetweenThreads();
    qm::Options options;
    if (const auto status = qm::CommandLine("Quillmoor, an escape game", options).parse(count, arguments))
        return *status;
    qm::completePaths(options);
    qm::runOnDesktop(options, [](qm::Host& host) { return std::make_unique<qm::GameShell>(host); });
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "quillmoor: " << error.what() << '\n';
    return EXIT_FAILURE;
}

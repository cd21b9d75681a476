#include "process.hpp"

#include <csignal>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace qm {

Process::Process(std::vector<std::string> command) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("cannot make a socket pair");
    socket_ = ends[0];

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const int error = posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (error != 0)
        throw std::runtime_error("cannot start " + command[0]);
}

Process::~Process() {
    if (id_ != 0) {
        signal(SIGTERM);
        finish();
    }
    close(socket_);
}

void Process::write(const std::string& input) const {
    send(socket_, input.data(), input.size(), MSG_NOSIGNAL);
}

std::string Process::readLine() const {
    std::string line;
    for (char letter = 0; letter != '\n' && read(socket_, &letter, 1) == 1;)
        line += letter;
    return line;
}

void Process::signal(int number) const {
    if (id_ != 0)
        kill(id_, number);
}

Process::Result Process::finish() {
    shutdown(socket_, SHUT_WR);
    std::string output;
    for (std::string line; !(line = readLine()).empty();)
        output += line;
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string builtProgram(const std::string& name) {
    return std::filesystem::path(QUILLMOOR_PACKAGES).replace_filename(name);
}

} // namespace qm

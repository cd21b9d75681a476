#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qm {

/// Another program, running beside the test. It ends with this object at the latest.
class Process {
public:
    /// The program is looked for on the PATH. Throws `std::runtime_error` if it cannot be started.
    explicit Process(std::vector<std::string> command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void write(const std::string& input) const;
    /// The next line of its standard output and error; empty at their end.
    std::string readLine() const;
    void signal(int number) const;

    struct Result {
        int status; ///< -1 after a signal
        std::string output;
    };
    /// Ends its input and waits for its end.
    Result finish();

private:
    int id_ = 0;
    int socket_ = -1;
};

/// The path of a program of this build.
std::string builtProgram(const std::string& name);

} // namespace qm

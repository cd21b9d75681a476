#pragma once

#include "platform/options.hpp"

#include <memory>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace qm {

/// Reads the game's options, and any that a tool adds of its own.
class CommandLine {
public:
    CommandLine(const std::string& description, Options& options);
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    /// A name without dashes is a positional argument.
    void add(const std::string& name, std::string& value, const std::string& help);
    void add(const std::string& name, int& value, const std::string& help);
    void add(const std::string& name, bool& flag, const std::string& help);
    void require(const std::string& name);

    /// Gives the exit status if the program has no more to do: after a mistake, `--help` or `--version`.
    std::optional<int> parse(int count, const char* const* arguments);

private:
    std::unique_ptr<CLI::App> app_;
};

} // namespace qm

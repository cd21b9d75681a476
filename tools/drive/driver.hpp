#pragma once

#include "drive/device.hpp"
#include "drive/navigator.hpp"
#include "drive/words.hpp"

namespace qm::drive {

/// Carries out the commands of docs/testing.md on a device.
class Driver {
public:
    explicit Driver(Device& device) : device_(device), navigator_(device) {}

    /// Gives what the command answers beside "ok". Throws `std::runtime_error` if it fails.
    Record run(std::string_view command);

    /// What `expect` compares: the value in the level's record, or else in the settings record.
    /// Dots in the key lead into maps and lists.
    Value lookUp(std::string_view key) const;

private:
    using Arguments = std::span<const std::string>;
    struct Command;
    static const Command& findCommand(const std::string& name);

    Clip clipOf(Arguments target) const;
    Point pointOf(Arguments target) const;
    Point dropPointOf(Arguments target) const;

    void until(const std::string& label);
    void finish(Arguments lastView);
    void lock(Arguments arguments);
    void disk(const std::string& state);
    void expect(const std::string& key, const std::string& wanted) const;
    void holds(Arguments items) const;
    void shot(const std::string& file);
    Record state();
    Record listTargets() const;
    Record frame(Arguments target) const;

    Device& device_;
    Navigator navigator_;
};

} // namespace qm::drive

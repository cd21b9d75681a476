#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct FileError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// What lies under a name cannot be taken for content, and none of it was read: it is no regular file (a
/// directory, a pipe, a device, a socket), or it is larger than its reader takes.
struct UnfitFileError : FileError {
    using FileError::FileError;
};

/// The files below one directory. A name is a relative path that stays inside it ("cache/promotion.qmp").
/// An operation that fails throws `FileError`.
class Files {
public:
    /// No file that the game reads is larger.
    static constexpr std::size_t largestFile = 256 << 20;

    virtual ~Files() = default;

    /// The whole content, or nothing if there is no such file. Opening it never waits. Throws
    /// `UnfitFileError` for what is no regular file or holds more than `largest` bytes, before reading it.
    virtual std::optional<std::string> read(std::string_view name, std::size_t largest) const = 0;
    std::optional<std::string> read(std::string_view name) const { return read(name, largestFile); }
    virtual bool exists(std::string_view name) const = 0;
    /// The names of what lies directly in a directory, sorted; none if it is missing.
    virtual std::vector<std::string> list(std::string_view directory) const = 0;

    /// Makes or replaces a file, with any directories it needs. Whenever this fails or the power does,
    /// the file has its whole old content or its whole new one; on return the new one is on the disk.
    /// A symbolic link stays, and the file that it leads to is replaced.
    virtual void replace(std::string_view name, std::string_view content) = 0;
    /// Replaces whatever is called `to`.
    virtual void rename(std::string_view from, std::string_view to) = 0;
    /// A missing file is no failure.
    virtual void remove(std::string_view name) = 0;
};

} // namespace qm

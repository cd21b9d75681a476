#pragma once

#include "platform/files/files.hpp"

#include <filesystem>
#include <functional>

namespace qm {

/// `Files` in a directory of the file system. Making one touches nothing.
class DirectoryFiles final : public Files {
public:
    /// Hears the name of each call to the system before it is made, and may throw to make it fail.
    using Interceptor = std::function<void(std::string_view call)>;

    explicit DirectoryFiles(std::filesystem::path root, Interceptor interceptor = {});

    /// Makes the directory if it is missing. Throws `FileError` unless files can be written there.
    void requireWritable() const;

    std::optional<std::string> read(std::string_view name) const override;
    bool exists(std::string_view name) const override;
    std::vector<std::string> list(std::string_view directory) const override;
    void replace(std::string_view name, std::string_view content) override;
    void rename(std::string_view from, std::string_view to) override;
    void remove(std::string_view name) override;

private:
    using Path = std::filesystem::path;

    Path resolve(std::string_view name) const;
    /// Makes one call to the system and answers its result, or throws what went wrong with `path`.
    long call(std::string_view name, const Path& path, const std::function<long()>& systemCall) const;
    void makeDirectories(const Path& directory) const;
    void flushDirectory(const Path& directory) const;

    Path root_;
    Interceptor interceptor_;
};

} // namespace qm

#pragma once

#include "platform/files/files.hpp"

#include <filesystem>
#include <functional>

namespace qm {

/// Holds a directory for one process while it lives: another one on the same directory, in this process or
/// any other, cannot be made until this one is dropped or the process ends.
class FolderLock {
public:
    /// The name of the file in the directory whose lock it holds.
    static constexpr std::string_view fileName = "QuillMoor.lock";

    /// Throws `FileError`, saying so, if another holds the directory.
    explicit FolderLock(const std::filesystem::path& directory);
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;

private:
    int descriptor_;
};

/// `Files` in a directory of the file system. Making one touches nothing.
class DirectoryFiles final : public Files {
public:
    /// Hears the name of each call to the system before it is made, and may throw to make it fail.
    using Interceptor = std::function<void(std::string_view call)>;

    explicit DirectoryFiles(std::filesystem::path root, Interceptor interceptor = {});

    /// Makes the directory if it is missing. Throws `FileError` unless files can be written there.
    void requireWritable() const;
    /// `requireWritable`, then holds the directory for this game as long as the answer lives, and removes
    /// the temporary files that writes cut short left in it, also beside the files that its links lead to.
    /// Throws `FileError` if another game holds it.
    [[nodiscard]] FolderLock own() const;

    using Files::read;
    std::optional<std::string> read(std::string_view name, std::size_t largest) const override;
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
    /// What `path` leads to through any symbolic links, itself if it is none.
    Path followLinks(Path path) const;
    /// Removes what `replace` left in `directory` when it was cut short: for the file named `of`, or all.
    void removeTemporaries(const Path& directory, const std::optional<std::string>& of) const;
    void flushDirectory(const Path& directory) const;

    Path root_;
    Interceptor interceptor_;
};

} // namespace qm

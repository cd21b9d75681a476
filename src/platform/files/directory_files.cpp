#include "platform/files/directory_files.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {

namespace {

constexpr std::size_t largestFile = 256 << 20;

class Descriptor {
public:
    explicit Descriptor(long number) : number_(static_cast<int>(number)) {}
    ~Descriptor() { ::close(number_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    operator int() const { return number_; }

private:
    int number_;
};

[[noreturn]] void fail(std::string_view action, const std::filesystem::path& path, std::error_code error) {
    throw FileError("cannot " + std::string(action) + " " + path.string() + ": " + error.message());
}

/// Only a definite "no such file" counts as missing: to take a failure for that would lose the file.
bool isPresent(const std::filesystem::path& path) {
    std::error_code error;
    const bool present = std::filesystem::exists(path, error);
    if (error)
        fail("find", path, error);
    return present;
}

} // namespace

DirectoryFiles::DirectoryFiles(std::filesystem::path root, Interceptor interceptor)
    : root_(std::move(root)), interceptor_(std::move(interceptor)) {}

void DirectoryFiles::requireWritable() const {
    makeDirectories(root_);
    call("write in", root_, [&] { return ::access((root_ / ".").c_str(), R_OK | W_OK | X_OK); });
}

std::optional<std::string> DirectoryFiles::read(std::string_view name) const {
    const Path path = resolve(name);
    if (!isPresent(path))
        return std::nullopt;

    const Descriptor file(call("open", path, [&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); }));
    std::string content;
    std::array<char, 1 << 16> buffer;
    while (const long count =
               call("read", path, [&] { return ::read(file, buffer.data(), buffer.size()); })) {
        content.append(buffer.data(), static_cast<std::size_t>(count));
        if (content.size() > largestFile)
            fail("read", path, std::make_error_code(std::errc::file_too_large));
    }
    return content;
}

bool DirectoryFiles::exists(std::string_view name) const {
    return isPresent(resolve(name));
}

std::vector<std::string> DirectoryFiles::list(std::string_view directory) const {
    const Path path = resolve(directory);
    if (!isPresent(path))
        return {};

    std::vector<std::string> names;
    try {
        for (const auto& entry : std::filesystem::directory_iterator(path))
            names.push_back(entry.path().filename());
    } catch (const std::filesystem::filesystem_error& error) {
        fail("list", path, error.code());
    }
    std::ranges::sort(names);
    return names;
}

void DirectoryFiles::replace(std::string_view name, std::string_view content) {
    const Path path = resolve(name);
    makeDirectories(path.parent_path());

    // The name is unique because two games may share a directory.
    std::string temporary = path.string() + ".new-XXXXXX";
    const Descriptor file(call("create", path, [&] { return ::mkostemp(temporary.data(), O_CLOEXEC); }));
    try {
        while (!content.empty()) {
            const long count =
                call("write", path, [&] { return ::write(file, content.data(), content.size()); });
            content.remove_prefix(static_cast<std::size_t>(count));
        }
        call("flush", path, [&] { return ::fsync(file); });
        call("replace", path, [&] { return ::rename(temporary.c_str(), path.c_str()); });
    } catch (const FileError&) {
        ::unlink(temporary.c_str());
        throw;
    }
    flushDirectory(path.parent_path());
}

void DirectoryFiles::rename(std::string_view from, std::string_view to) {
    const Path source = resolve(from);
    const Path target = resolve(to);
    call("rename", source, [&] { return ::rename(source.c_str(), target.c_str()); });
    flushDirectory(target.parent_path());
}

void DirectoryFiles::remove(std::string_view name) {
    const Path path = resolve(name);
    if (isPresent(path))
        call("remove", path, [&] { return ::unlink(path.c_str()); });
}

DirectoryFiles::Path DirectoryFiles::resolve(std::string_view name) const {
    const Path relative(name);
    if (relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end())
        throw FileError(std::string(name) + " lies outside " + root_.string());
    return root_ / relative;
}

long DirectoryFiles::call(std::string_view name, const Path& path,
                          const std::function<long()>& systemCall) const {
    if (interceptor_)
        interceptor_(name);
    for (;;) {
        if (const long result = systemCall(); result >= 0)
            return result;
        if (errno != EINTR)
            fail(name, path, {errno, std::generic_category()});
    }
}

void DirectoryFiles::makeDirectories(const Path& directory) const {
    if (directory.empty() || isPresent(directory))
        return;
    makeDirectories(directory.parent_path());
    call("create", directory,
         [&] { return ::mkdir(directory.c_str(), S_IRWXU) == 0 || errno == EEXIST ? 0 : -1; });
    flushDirectory(directory / "..");
}

void DirectoryFiles::flushDirectory(const Path& directory) const {
    const Descriptor entries(
        call("open", directory, [&] { return ::open(directory.c_str(), O_RDONLY | O_CLOEXEC); }));
    call("flush", directory, [&] { return ::fsync(entries); });
}

} // namespace qm

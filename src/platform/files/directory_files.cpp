#include "platform/files/directory_files.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace qm {

namespace {

namespace fs = std::filesystem;

/// As many as the system follows.
constexpr int mostLinks = 40;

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

[[noreturn]] void refuse(const fs::path& path, const std::string& reason) {
    throw UnfitFileError("cannot read " + path.string() + ": " + reason);
}

/// The file that a temporary file of `DirectoryFiles::replace` named so was to replace; nothing if it is
/// none. Its name ends in six letters or digits, as `mkostemp` makes them.
std::optional<std::string> replacedBy(const std::string& name) {
    constexpr std::string_view middle = ".new-";
    constexpr std::size_t ending = 6;
    if (name.size() <= middle.size() + ending)
        return std::nullopt;
    const std::size_t stem = name.size() - middle.size() - ending;
    const bool alphanumeric = std::all_of(name.end() - ending, name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
    if (!alphanumeric || name.compare(stem, middle.size(), middle) != 0)
        return std::nullopt;
    return name.substr(0, stem);
}

} // namespace

FolderLock::FolderLock(const fs::path& directory) {
    const fs::path path = directory / fileName;
    do
        // Open for writing, it would keep the disk from being made read-only while the game runs.
        descriptor_ =
            ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY,
                   S_IRUSR | S_IWUSR);
    while (descriptor_ < 0 && errno == EINTR);
    if (descriptor_ < 0)
        fail("open", path, {errno, std::generic_category()});

    // Unlike a lock of POSIX records, this one also keeps out a second holder in the same process.
    while (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR)
            continue;
        // A file system that keeps no locks (some network ones) still holds saves as it did before locks.
        if (error == ENOLCK || error == EOPNOTSUPP)
            return;
        ::close(descriptor_);
        if (error == EWOULDBLOCK)
            throw FileError("another game is using " + directory.string());
        fail("lock", path, {error, std::generic_category()});
    }
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

DirectoryFiles::DirectoryFiles(std::filesystem::path root, Interceptor interceptor)
    : root_(std::move(root)), interceptor_(std::move(interceptor)) {}

void DirectoryFiles::requireWritable() const {
    makeDirectories(root_);
    call("write in", root_, [&] { return ::access((root_ / ".").c_str(), R_OK | W_OK | X_OK); });
}

FolderLock DirectoryFiles::own() const {
    requireWritable();
    FolderLock lock(root_);
    removeTemporaries(root_, std::nullopt);
    // Elsewhere only beside the files that its links lead to: what else lies there belongs to others.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(root_, error))
        if (entry.is_symlink(error))
            try {
                const Path target = followLinks(entry.path());
                removeTemporaries(target.parent_path(), target.filename());
            } catch (const FileError&) {
                continue; // a link that leads nowhere has nothing beside it
            }
    return lock;
}

std::optional<std::string> DirectoryFiles::read(std::string_view name, std::size_t largest) const {
    const Path path = resolve(name);
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found)
        return std::nullopt;
    if (!fs::status_known(status))
        fail("find", path, error);
    // A pipe or a device could keep the game waiting for ever.
    if (status.type() != fs::file_type::regular)
        refuse(path, "it is no regular file");

    const Descriptor file(call(
        "open", path, [&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY); }));
    struct stat opened {};
    call("inspect", path, [&] { return ::fstat(file, &opened); });
    if (!S_ISREG(opened.st_mode))
        refuse(path, "it is no regular file");
    if (static_cast<std::uintmax_t>(opened.st_size) > largest)
        refuse(path, "it holds more than " + std::to_string(largest) + " bytes");

    std::string content;
    content.reserve(static_cast<std::size_t>(opened.st_size));
    std::array<char, 1 << 16> buffer;
    while (const long count =
               call("read", path, [&] { return ::read(file, buffer.data(), buffer.size()); })) {
        content.append(buffer.data(), static_cast<std::size_t>(count));
        if (content.size() > largest)
            refuse(path, "it holds more than " + std::to_string(largest) + " bytes");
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
    const Path named = resolve(name);
    makeDirectories(named.parent_path());
    // Written beside the file that a link leads to, the new content can replace it in one step.
    const Path path = followLinks(named);

    // The name is unique because games that share the cloud folder may write in it at once.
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

DirectoryFiles::Path DirectoryFiles::followLinks(Path path) const {
    for (int links = 0;; ++links) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(path, error);
        if (!fs::status_known(status))
            fail("find", path, error);
        if (status.type() != fs::file_type::symlink)
            return path;
        if (links == mostLinks)
            fail("follow", path, std::make_error_code(std::errc::too_many_symbolic_link_levels));
        const Path target = fs::read_symlink(path, error);
        if (error)
            fail("follow", path, error);
        path = path.parent_path() / target; // the target itself if it is absolute
    }
}

void DirectoryFiles::removeTemporaries(const Path& directory, const std::optional<std::string>& of) const {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(directory, error)) {
        const std::optional<std::string> replaced = replacedBy(entry.path().filename());
        if (!replaced || (of && replaced != of) || !entry.is_regular_file(error) || entry.is_symlink(error))
            continue;
        try {
            call("remove", entry.path(), [&] { return ::unlink(entry.path().c_str()); });
        } catch (const FileError&) {
            continue; // it takes a little room, and does no harm
        }
    }
}

void DirectoryFiles::flushDirectory(const Path& directory) const {
    const Descriptor entries(
        call("open", directory, [&] { return ::open(directory.c_str(), O_RDONLY | O_CLOEXEC); }));
    call("flush", directory, [&] { return ::fsync(entries); });
}

} // namespace qm

#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace qm {

/// What a user or another program may leave where the game expects a file.
enum class SpecialFile { pipe, socket, directory };

inline std::string nameOf(SpecialFile kind) {
    switch (kind) {
    case SpecialFile::pipe: return "pipe";
    case SpecialFile::socket: return "socket";
    case SpecialFile::directory: return "directory";
    }
    return {};
}

inline std::filesystem::file_type typeOf(SpecialFile kind) {
    switch (kind) {
    case SpecialFile::pipe: return std::filesystem::file_type::fifo;
    case SpecialFile::socket: return std::filesystem::file_type::socket;
    case SpecialFile::directory: return std::filesystem::file_type::directory;
    }
    return {};
}

/// Puts one at `path`, in place of what is there.
inline void makeSpecialFile(const std::filesystem::path& path, SpecialFile kind) {
    std::filesystem::remove_all(path);
    bool made = false;
    switch (kind) {
    case SpecialFile::pipe: made = ::mkfifo(path.c_str(), S_IRUSR | S_IWUSR) == 0; break;
    case SpecialFile::socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        made = socket >= 0 && ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(socket);
        break;
    }
    case SpecialFile::directory: made = std::filesystem::create_directory(path); break;
    }
    if (!made)
        throw std::runtime_error("cannot make the " + nameOf(kind) + " " + path.string());
}

/// After a while, opens the writing end of these pipes, which lets a reader that waits on them go on: a
/// test that would hang for ever fails instead.
class PipeWatch {
public:
    explicit PipeWatch(std::vector<std::filesystem::path> pipes) : pipes_(std::move(pipes)) {}
    ~PipeWatch() {
        {
            const std::lock_guard lock(mutex_);
            over_ = true;
        }
        ended_.notify_one();
        thread_.join();
    }
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

    /// Whether anybody waited on a pipe till then.
    bool hadToOpen() const { return opened_; }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        while (!ended_.wait_for(lock, std::chrono::seconds(3), [this] { return over_; }))
            for (const auto& pipe : pipes_)
                // Without a reader waiting, this fails at once.
                if (const int end = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); end >= 0) {
                    opened_ = true;
                    ::close(end);
                }
    }

    std::vector<std::filesystem::path> pipes_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool over_ = false;
    std::atomic<bool> opened_ = false;
    std::thread thread_{[this] { watch(); }};
};

} // namespace qm

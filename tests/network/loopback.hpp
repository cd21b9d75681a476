#pragma once

#include <atomic>
#include <httplib.h>
#include <map>
#include <mutex>
#include <thread>

namespace qm {

/// A web server on the loopback interface with one path for each way of answering, and a folder
/// "/site/" that a test fills.
class Loopback {
public:
    static constexpr std::size_t bodySize = 2000;

    Loopback() {
        using httplib::Request, httplib::Response;
        server_.set_keep_alive_max_count(1);
        server_.Get("/hello",
                    [](const Request&, Response& answer) { answer.set_content("hello", "text/plain"); });
        server_.Get("/moved", [](const Request&, Response& answer) { answer.set_redirect("/hello"); });
        server_.Get("/to-file",
                    [](const Request&, Response& answer) { answer.set_redirect("file:///etc/passwd"); });
        server_.Get("/switch", [this](const Request&, Response& answer) {
            answer.status = up ? 200 : 503;
            answer.set_content("page", "text/plain");
        });
        server_.Get("/silent", [this](const Request&, Response&) { released_.wait(false); });
        // Both send half their body; then one waits to be released, and the other hangs up.
        server_.Get("/(halting|cut)", [this](const Request& request, Response& answer) {
            const bool cut = request.path == "/cut";
            answer.set_content_provider(
                bodySize, "application/octet-stream", [this, cut](std::size_t sent, std::size_t, auto& sink) {
                    if (sent > 0 && cut)
                        return false;
                    if (sent > 0)
                        released_.wait(false);
                    return sink.write(std::string(bodySize / 2, 'x').data(), bodySize / 2);
                });
        });
        server_.Get("/site/(.*)", [this](const Request& request, Response& answer) {
            answerFor(request.matches[1], answer);
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::yield();
    }

    Loopback(const Loopback&) = delete;
    Loopback& operator=(const Loopback&) = delete;

    ~Loopback() {
        release();
        server_.stop();
        thread_.join();
    }

    std::string address(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    void serve(const std::string& file, std::string body) { put(file, {.body = std::move(body)}); }
    /// Has a file answered as one of the other paths is.
    void redirect(const std::string& file, std::string path) { put(file, {.movedTo = std::move(path)}); }

    int requestsFor(const std::string& file) {
        const std::lock_guard lock(siteInUse_);
        return requests_[file];
    }

    /// Lets the answers that are held back go on.
    void release() {
        released_ = true;
        released_.notify_all();
    }

    std::atomic<bool> up = true;    ///< whether "/switch" succeeds
    std::atomic<bool> slow = false; ///< whether the site holds its answers back

private:
    struct Page {
        std::string body;
        std::string movedTo;
    };

    void put(const std::string& file, Page page) {
        const std::lock_guard lock(siteInUse_);
        site_[file] = std::move(page);
    }

    void answerFor(const std::string& file, httplib::Response& answer) {
        if (slow)
            released_.wait(false);
        const std::lock_guard lock(siteInUse_);
        ++requests_[file];
        const auto page = site_.find(file);
        if (page == site_.end())
            answer.status = 404;
        else if (page->second.movedTo.empty())
            answer.set_content(page->second.body, "application/octet-stream");
        else
            answer.set_redirect(page->second.movedTo);
    }

    std::mutex siteInUse_;
    std::map<std::string, Page> site_;
    std::map<std::string, int> requests_;
    std::atomic<bool> released_ = false;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

} // namespace qm

#pragma once

#include "platform/time/clock.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace qm {

struct Response {
    int status = 0;    ///< the HTTP status, or 0 if no server answered
    std::string body;  ///< empty unless `ok`
    std::string error; ///< why it failed

    /// The whole body has arrived, with a status of success.
    bool ok() const { return error.empty(); }
};

struct Request {
    std::string address; ///< http or https; any other, or an empty one, fails
    std::function<void(Response)> onDone;
    /// The share of the body that has arrived, from 0 to 1, if the server tells its size.
    std::function<void(double)> onProgress;
    std::size_t sizeLimit = 1 << 20;
    Duration timeLimit = 20s;    ///< for the whole transfer, in real time
    Duration silenceLimit = 15s; ///< for connecting, and for any pause in the answer
};

struct TransferState;

/// A request under way. Dropping the handle cancels it, so a member's callbacks may capture `this`.
using Transfer = std::shared_ptr<TransferState>;

/// HTTP requests that never block. Callbacks run only inside `poll`, and may start or cancel requests.
class Network {
public:
    Network();
    ~Network();
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    [[nodiscard]] Transfer get(Request request);

    // For the host, which calls `poll` inside `Stage::run` once a frame for as long as any is `pending`.

    bool pending() const;
    void poll();
    /// Sleeps until `poll` has something to do, or for `longest`: for a host whose clock is virtual.
    void wait(Duration longest);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace qm
